#pragma once

#include "engine/scene/Component.h"

class Figure;
class NavAgent;

/// A figure who works in the town, and walks from one job to the next.
class Worker : public Component {
public:
    Figure& GetFigure() const { return *_anim; }

protected:
    void Bind(Binder& bind) override;
    /// Ends on arrival.
    Routine WalkTo(Vec2 goal);

    Figure* _anim{};
    NavAgent* _agent{};
};
