#pragma once

#include "engine/animation/Figure.h"
#include "engine/navigation/NavAgent.h"

/// Turns a walker's figure the way that it is going. Going straight up or down leaves it as it is.
inline void FaceItsWay(Figure& figure, const NavAgent& agent) {
    constexpr float MIN_TURNING_SPEED = 0.1f;
    const float across = agent.Velocity().x;
    if (std::abs(across) > MIN_TURNING_SPEED) figure.FaceRight(across > 0);
}
