#pragma once

#include "engine/core/Random.h"

/// True so many times in a hundred.
inline bool Chance(float percent) {
    return Random::Range(0.f, 100.f) <= percent;
}
