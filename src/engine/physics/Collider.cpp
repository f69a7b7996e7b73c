/*
 * Tests shapes against each other and turns the results into enter and exit events. Every shape is
 * a box with a radius around it, so boxes, circles and points share one test. A trigger gathers
 * what it touches in LateUpdate, and SetInside compares that with the last list to find who came
 * and who left.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Collider);

bool Collider::Shape::Touches(const Shape& other) const {
    // The gap on an axis is zero where the boxes overlap. With x ranges 0 to 2 and 5 to 6 and
    // overlapping y, it is 3, so the shapes touch once their radii add up to 3.
    const Vec2 gap = glm::max(glm::max(Core.Min - other.Core.Max, other.Core.Min - Core.Max), 0.f);
    return glm::length(gap) <= Radius + other.Radius;
}

void Collider::Bind(Binder& bind) {
    bind.Attribute("layer", Layer);
    bind.Attribute("offset", Offset);
    bind.Attribute("box", BoxSize);
    bind.Attribute("radius", Radius);
    bind.Attribute("enabled", IsEnabled);
    bind.Attribute("senses", _sensedLayer);
    bind.Attribute("tap", _bTappable);
}

void Collider::OnCreate() {
    Physics::Instance().Add(*this);
}

Collider::Shape Collider::WorldShape() const {
    const Affine world = GetNode().WorldTransform();
    // A circle stays a circle under uneven scale and takes the longer axis: radius 1 scaled by 2
    // and 3 becomes 3.
    return {world * Rect::Around(Offset, BoxSize), Radius * std::max(glm::length(world.X), glm::length(world.Y))};
}

Rect Collider::Bounds() const {
    const Shape shape = WorldShape();
    return shape.Core.Grown(Vec2{shape.Radius});
}

bool Collider::Touches(Vec2 center, float radius) const {
    return WorldShape().Touches({{center, center}, radius});
}

bool Collider::Touches(const Collider& other) const {
    return WorldShape().Touches(other.WorldShape());
}

std::optional<Rect> Collider::TapArea() const {
    return IsOn() && _bTappable && !IsTrigger() ? std::optional(Bounds()) : std::nullopt;
}

void Collider::LateUpdate() {
    if (!IsTrigger()) return;
    std::vector<Collider*> inside;
    // A disabled trigger keeps the empty list, so everything inside it leaves.
    if (IsEnabled) inside = Physics::OnLayers({_sensedLayer});
    std::erase_if(inside, [this, shape = WorldShape()](const Collider* other) {
        // A trigger may sit on the very layer it senses, so it has to skip itself.
        return other == this || !shape.Touches(other->WorldShape());
    });
    SetInside(inside);
}

void Collider::OnDisable() {
    SetInside({});
}

void Collider::SetInside(const std::vector<Collider*>& inside) {
    // The new list is stored before any event is raised, because a handler may switch this
    // collider off and so come back here through OnDisable.
    const auto before = std::exchange(_inside, {inside.begin(), inside.end()});
    for (const Handle<Collider>& other : before) {
        // A collider destroyed since the last call has an empty handle and raises no exit.
        if (other && std::ranges::count(inside, other.Get()) == 0) OnTriggerExit.Raise(*other);
    }
    for (Collider* other : inside) {
        const bool isNew = std::ranges::count(before, other, &Handle<Collider>::Get) == 0;
        // An earlier handler may have switched either of them off.
        if (isNew && IsOn() && other->IsOn()) OnTriggerEnter.Raise(*other);
    }
}
