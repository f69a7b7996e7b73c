#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Figure;
class NavAgent;

/// A figure of the intro, which walks to its `goal` after a `delay`.
class IntroCameraObj final : public Component {
public:
    void Go() { Run(Walk()); }
    bool HasArrived() const { return _bArriveGoal; }

private:
    void Bind(Binder& bind) override;
    Routine Walk();

    NavAgent* _agent{};
    Figure* _anim{};
    Vec2 _goal{0};
    float _delay = 0;
    bool _bArriveGoal = false;
};
