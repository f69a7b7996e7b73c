#pragma once

#include <array>

/// What hearts do for the staff.
namespace StaffTable {

inline constexpr int MAX_LEVEL = 10;
/// Staff A's boost by heart level: its seconds, and its fee bonus in percent.
inline constexpr std::array<float, MAX_LEVEL + 1> BurningTimes{0, 30, 35, 40, 50, 60, 70, 85, 100, 115, 130};
inline constexpr std::array<double, MAX_LEVEL + 1> FeeBuff{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
/// Level L takes the sum of the first L entries.
inline constexpr std::array<int, MAX_LEVEL> HeartNeedExp{0, 10, 20, 40, 70, 110, 170, 250, 350, 470};

}  // namespace StaffTable
