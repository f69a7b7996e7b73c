#pragma once

#include "engine/core/Color.h"

/// How the pages show what the player does not have yet.
namespace Looks {

inline constexpr Color LOCKED_ITEM{0, 0, 0, 0.22f};
inline constexpr const char* UNKNOWN = "???";

}  // namespace Looks
