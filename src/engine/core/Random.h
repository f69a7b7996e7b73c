#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Services.h"

/// A small generator (SplitMix64) that gives the same numbers on every machine.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 1) : _state(seed) {}

    /// From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The game's one source of chance.
class Random final : public Service<Random> {
public:
    explicit Random(unsigned seed) : _generator(seed) {}

    static int Range(int min, int max) { return Instance()._generator.Range(min, max); }
    static float Range(float min, float max) { return Instance()._generator.Range(min, max); }
    static Vec2 InsideUnitCircle() { return Instance()._generator.InsideUnitCircle(); }

    /// One element of a list that is not empty.
    static decltype(auto) Pick(auto&& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

    static void Shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    Generator _generator;
};
