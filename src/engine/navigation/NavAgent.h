#pragma once

#include "engine/navigation/Route.h"
#include "engine/scene/Node.h"

/// Walks its node round obstacles to a destination: `<NavAgent speed="2"/>`.
class NavAgent final : public Component {
public:
    /// World units a second.
    float Speed = 2;
    /// Stands still, keeping its path.
    bool IsStopped = false;

    void SetDestination(Vec2 target);
    /// The reachable ground nearest to the target: measure arrival against this.
    Vec2 Destination() const { return _route.End(); }
    /// False once it has arrived.
    bool HasPath() const { return !_route.IsOver(); }
    void ResetPath();
    /// Puts the node there, with no path.
    void Warp(Vec2 position);
    /// Over the last frame.
    Vec2 Velocity() const { return _velocity; }

private:
    void Bind(Binder& bind) override;
    void Update() override;
    void OnDisable() override { ResetPath(); }

    Route _route;
    Vec2 _velocity{0};
};
