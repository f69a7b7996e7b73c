#pragma once

#include "engine/core/Color.h"

/// The dots under a pager, and the like: one for each page, the shown one darker.
namespace Util {

inline constexpr Color color_markSelect{0.403f, 0.133f, 0.109f};
inline constexpr Color color_markNoneSelect{0.737f, 0.58f, 0.564f};  // NOLINT(modernize-use-std-numbers): a colour

}  // namespace Util
