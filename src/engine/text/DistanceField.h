#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// Turns coverage into signed distance, in place: 128 on the edge, 0 and 255 at `spread` pixels outside and inside.
void ToDistanceField(std::vector<std::uint8_t>& pixels, glm::ivec2 size, float spread);
