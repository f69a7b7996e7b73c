#pragma once

/// A group of sounds with a volume of its own.
enum class eChannel { Music, World, Interface };

inline constexpr int CHANNEL_COUNT = 3;
