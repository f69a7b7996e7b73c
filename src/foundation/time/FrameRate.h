#pragma once

#include <array>

/// The frame rate that the player chose.
namespace FrameRate {

inline constexpr std::array CHOICES{15, 24, 30, 60};

int Stored();
/// Applies it, and keeps it as a preference.
void SetFrame(int frame);

}  // namespace FrameRate
