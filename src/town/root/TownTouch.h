#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace TownTouch {

/// Where in the world the first finger has just come down, unless it is on a widget.
std::optional<Vec2> JustBegun();

}  // namespace TownTouch
