#pragma once

/// The frame rate that the player chose: 15, 24, 30 or 60.
namespace FrameRate {

int Stored();
/// Applies it, and keeps it as a preference.
void SetFrame(int frame);

}  // namespace FrameRate
