#pragma once

/// No play reaches these. Loading refuses more, so that no later sum can overflow.
inline constexpr int MAX_SAVED_LEVEL = 100'000'000;
inline constexpr int MAX_SAVED_COUNT = 1'000'000'000;
