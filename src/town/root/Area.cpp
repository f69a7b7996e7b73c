/*
 * Reads a rectangle from attributes and serves it in world space, worked out anew on each call.
 */
#include "town/root/Area.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Area);

void Area::Bind(Binder& bind) {
    Vec2 x{0};
    Vec2 y{0};
    if (!bind.Attribute("x", x) || !bind.Attribute("y", y)) bind.Fail("an area needs x and y");
    // `x="1 5" y="2 4"` gives the corners (1, 2) and (5, 4).
    _local = {{x[0], y[0]}, {x[1], y[1]}};
}

Rect Area::Bounds() const {
    return GetNode().WorldTransform() * _local;
}

Vec2 Area::RandomPoint() const {
    return Bounds().At({Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)});
}
