/*
 * Walks a node along a route: SetDestination plans it, and Update takes one step a frame and works
 * out the velocity from the distance really covered.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(NavAgent);

void NavAgent::Bind(Binder& bind) {
    bind.Attribute("speed", Speed);
}

void NavAgent::SetDestination(Vec2 target) {
    _route.Plan(GetNode().WorldPosition(), target);
}

void NavAgent::ResetPath() {
    _route.Clear();
    _velocity = Vec2{0};
}

void NavAgent::Warp(Vec2 position) {
    ResetPath();
    GetNode().SetWorldPosition(position);
}

void NavAgent::Update() {
    // Cleared first, so a frame without a step reports no movement.
    _velocity = Vec2{0};
    const float seconds = DeltaTime();
    // A frame of no length must not reach the division below.
    if (IsStopped || !HasPath() || seconds <= 0) return;
    const Vec2 from = GetNode().WorldPosition();
    const Vec2 to = _route.Advance(from, Speed * seconds);
    GetNode().SetWorldPosition(to);
    _velocity = (to - from) / seconds;
}
