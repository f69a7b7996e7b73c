#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/Services.h"
#include "engine/physics/Collider.h"

/// Finds the colliders that are on, by place and layer.
class Physics final : public Service<Physics> {
public:
    /// Naming none means every layer, triggers aside.
    using Layers = std::initializer_list<std::string_view>;

    /// Of those under a point, the one drawn in front; or null.
    static Collider* AtPoint(Vec2 point, Layers layers = {});
    /// Those that a circle touches, the one drawn in front first.
    static std::vector<Collider*> InCircle(Vec2 center, float radius, Layers layers = {});
    /// Every one on these layers, oldest first.
    static std::vector<Collider*> OnLayers(Layers layers);

    void Add(Collider& collider);

private:
    std::vector<Handle<Collider>> _colliders;
};
