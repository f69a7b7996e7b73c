/*
 * Keeps handles to the colliders and answers queries by scanning them all: OnLayers filters by
 * layer, InCircle narrows that by touch and sorts it front to back, and AtPoint takes the first.
 */
#include "engine/physics/Physics.h"

namespace {

/// The smaller is drawn in front.
std::pair<int, float> Depth(const Collider* collider) {
    int order = 0;
    for (const Node* node = &collider->GetNode(); node; node = node->Parent()) order += node->Order;
    // Orders add up through the parents, so 2 under a parent of 5 gives -7 and comes before a
    // total of 3. Equal orders go by the lower y.
    return {-order, collider->GetNode().WorldPosition().y};
}

}  // namespace

void Physics::Add(Collider& collider) {
    // Handles of destroyed colliders are dropped here, so the list does not keep growing.
    std::erase_if(_colliders, [](const Handle<Collider>& known) { return !known; });
    _colliders.emplace_back(&collider);
}

std::vector<Collider*> Physics::OnLayers(Layers layers) {
    std::vector<Collider*> found;
    for (const Handle<Collider>& handle : Instance()._colliders) {
        Collider* collider = handle.Get();
        if (!collider || !collider->IsOn()) continue;
        // Without layers, everything but triggers is found; a named layer includes its triggers.
        if (layers.size() == 0 ? !collider->IsTrigger() : std::ranges::count(layers, collider->Layer) > 0) {
            found.push_back(collider);
        }
    }
    return found;
}

std::vector<Collider*> Physics::InCircle(Vec2 center, float radius, Layers layers) {
    std::vector<Collider*> found = OnLayers(layers);
    std::erase_if(found, [&](const Collider* collider) { return !collider->Touches(center, radius); });
    std::ranges::stable_sort(found, {}, Depth);
    return found;
}

Collider* Physics::AtPoint(Vec2 point, Layers layers) {
    const std::vector<Collider*> found = InCircle(point, 0, layers);
    return found.empty() ? nullptr : found.front();
}
