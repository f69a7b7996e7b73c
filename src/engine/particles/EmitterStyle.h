#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The bounds between which each particle draws its own value.
struct Spread {
    float Min = 0;
    float Max = 0;
};

/// How one kind of particle is born and moves, in world units, seconds and degrees.
struct EmitterStyle {
    float Delay = 0;
    /// Particles born together when the delay ends.
    int Burst = 0;
    /// Particles a second from then on, for `Duration` or, in a loop, until stopped.
    float Rate = 0;
    float Duration = 0;
    bool Loop = false;

    Vec2 Offset{0};
    /// The size of the box in which particles are born.
    Vec2 Area{0};
    /// How far along its heading a particle starts.
    float Radius = 0;

    Spread Life{1, 1};
    Spread Heading{0, 360};
    Spread Speed{};
    Spread Size{1, 1};
    Spread Rotation{};
    Spread Spin{};
    /// Downward pull; below zero, particles rise.
    float Gravity = 0;
    float Drag = 0;
    /// How far a particle wanders from its course.
    Vec2 Sway{0};
    /// Turns the sprite's right side along the heading.
    bool Aim = false;

    /// Each particle takes one of these.
    std::vector<Color> Colors{WHITE};
    /// Size and opacity over a life, as evenly spaced keys.
    std::vector<float> Grow{1};
    std::vector<float> Fade{1, 1, 1, 0};
};
