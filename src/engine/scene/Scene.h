#pragma once

#include <vector>

#include "engine/core/Services.h"
#include "engine/scene/Node.h"

/// The tree that is being played. The children of a scene's top node are its layers, bottom first.
class Scene final : public Service<Scene> {
public:
    Scene();

    Node& Root() { return *_root; }

    /// The active layers, bottom first.
    std::vector<Node*> Layers() const;

    /// Builds a scene beside the running one, and holds it inactive.
    Node& Build(std::string_view file);
    /// Tears the running scene down, with no hooks, and activates one that was built. Not from inside that scene.
    void SwitchTo(Node& scene);

    void Update();
    void LateUpdate();
    void DestroyDoomed();

private:
    friend class Node;

    void Gather(const Node& node);

    std::unique_ptr<Node> _root;
    Handle<Node> _running;
    std::vector<Component*> _active;
    std::vector<Handle<Node>> _doomed;
};
