#pragma once

/// Every customer and staff member tells four stories, each with a reward.
inline constexpr int STORY_CNT = 4;

/// The level at which a story opens: 1, 4, 7 or 10.
constexpr int StoryLevel(int idx) {
    return 3 * idx + 1;
}
