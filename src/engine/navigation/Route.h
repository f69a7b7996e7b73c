#pragma once

#include <vector>

#include "engine/core/Math.h"

/// One walker's way to a target. It is planned again when the ground changes or the walker is put elsewhere.
class Route {
public:
    void Plan(Vec2 from, Vec2 target);
    void Clear() { _corners.clear(); }

    /// Where a walker at `from` stands after going `distance` further. The last step lands exactly on End().
    Vec2 Advance(Vec2 from, float distance);

    bool IsOver() const { return _corners.empty(); }
    /// The reachable ground nearest to the target: what arrival should be measured against.
    Vec2 End() const { return _end; }

private:
    /// The next corner is the last.
    std::vector<Vec2> _corners;
    Vec2 _target{0};
    Vec2 _end{0};
    Vec2 _reached{0};
    int _revision = 0;
};
