#pragma once

/// The most that a saved counter may hold: beyond any real play, and far enough from overflow to count on from.
inline constexpr int MAX_SAVED_COUNT = 1'000'000'000;
