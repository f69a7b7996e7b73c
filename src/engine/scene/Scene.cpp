/*
 * Runs the hooks of the active tree each frame and ends the life of nodes. Update gathers the
 * active components into a list that LateUpdate reuses and then clears, so the two belong together
 * in that order. Destroyed nodes wait in a queue until DestroyDoomed.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/scene/Prefab.h"

Scene::Scene() : _root(std::make_unique<Node>()) {
    _root->_bActive = true;
}

std::vector<Node*> Scene::Layers() const {
    std::vector<Node*> layers;
    for (const auto& scene : _root->Children()) {
        for (const auto& layer : scene->Children()) {
            if (layer->IsActive()) layers.push_back(layer.get());
        }
    }
    return layers;
}

Node& Scene::Build(std::string_view file) {
    return Instantiate(file, *_root);
}

void Scene::SwitchTo(Node& scene) {
    // The list holds plain pointers into the scene that the next line destroys by dropping what
    // Detach returns.
    _active.clear();
    if (_running) _running->Detach();
    _running = &scene;
    scene.SetActive(true);
}

void Scene::Gather(const Node& node) {
    for (const auto& component : node._components) _active.push_back(component.get());
    for (const auto& child : node._children) {
        if (child->_bActive) Gather(*child);
    }
}

void Scene::Update() {
    _active.clear();
    Gather(*_root);
    for (Component* component : _active) {
        // Every gathered component gets its OnStart before the first Update of the frame.
        if (component->_bEnabled && !std::exchange(component->_bStarted, true)) component->OnStart();
    }
    for (Component* component : _active) {
        if (component->_bEnabled) component->Update();
    }
}

void Scene::LateUpdate() {
    for (Component* component : _active) {
        if (component->_bEnabled) component->LateUpdate();
    }
    _active.clear();
}

void Scene::DestroyDoomed() {
    // By index, because the hooks may doom more.
    for (size_t i = 0; i < _doomed.size(); ++i) {  // NOLINT(modernize-loop-convert): see above
        Node* node = _doomed[i].Get();
        // The handle is empty if the node has already gone, for instance along with a doomed
        // parent.
        if (!node) continue;
        // Switching off first makes OnDisable run before OnDestroy.
        node->SetActive(false);
        for (const Node* each : node->Subtree()) {
            for (const auto& component : each->_components) {
                if (component->_bCreated) component->OnDestroy();
            }
        }
        node->Detach();
    }
    _doomed.clear();
}
