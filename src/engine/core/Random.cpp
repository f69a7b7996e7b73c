/*
 * Steps a 64-bit counter and scrambles it into reproducible numbers; all draws come from that one
 * stream, so an added or reordered draw changes the later ones.
 */
#include "engine/core/Random.h"

std::uint64_t Generator::Next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Generator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the difference can exceed an int: from -2000000000 to 2000000000 it
    // is 4000000000.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Generator::Range(float min, float max) {
    constexpr int BITS = 24;
    constexpr float LARGEST = (1 << BITS) - 1;
    return std::lerp(min, max, static_cast<float>(Next() >> (64 - BITS)) / LARGEST);
}

Vec2 Generator::InsideUnitCircle() {
    // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    const float radius = std::sqrt(Range(0.f, 1.f));
    return Rotated({radius, 0}, Range(0.f, 360.f));
}
