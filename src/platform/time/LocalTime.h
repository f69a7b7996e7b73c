#pragma once

#include <chrono>

/// A moment as the player's own clock reads it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// In the device's time zone.
LocalTime ToLocalTime(std::chrono::system_clock::time_point time);
