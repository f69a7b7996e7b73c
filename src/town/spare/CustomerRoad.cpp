/*
 * Finds the next road among its siblings by name on each call, and answers a random point in that
 * sibling's Area.
 */
#include "town/spare/CustomerRoad.h"

#include "engine/scene/Binder.h"
#include "town/root/Area.h"

REGISTER_COMPONENT(CustomerRoad);

void CustomerRoad::Bind(Binder& bind) {
    if (!bind.Attribute("next", _nextRoad)) bind.Fail("a road needs a next one");
}

Vec2 CustomerRoad::GetNextPos() const {
    return GetNode().Parent()->Find(_nextRoad)->Get<Area>()->RandomPoint();
}
