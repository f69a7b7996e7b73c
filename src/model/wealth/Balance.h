#pragma once

/// How many average fees a drawn reward is worth: from Min up to but not including Max.
struct RewardRange {
    int Min = 0;
    int Max = 0;
};

/// The numbers that weigh one feature's rewards and costs against another's.
namespace Util {

inline constexpr int BALANCE_BASE_COST = 800;
inline constexpr int LEVELUP_ABLE_CONDITION = 100;

inline constexpr RewardRange SNAKES_LADDERS{30, 40};
inline constexpr RewardRange CARD_GAME_A{60, 70};
inline constexpr RewardRange WHACKAMOLE_SUCCESS{30, 40};
inline constexpr RewardRange WHACKAMOLE_FAIL{20, 25};
inline constexpr RewardRange DAILYQUEST_BONUS{140, 150};

inline constexpr int GUIDE_QUEST_COEF = 80;
inline constexpr int FLYING_CASH_COEF = 50;
inline constexpr int BONUS_CASH_BAR = 20;
inline constexpr int ADS_PIG = 150;
inline constexpr int OFFLINE_REWARD = 4;
inline constexpr int SHOP_CASH_REWARD = 10;
inline constexpr int TIP_OBJ = 2;

}  // namespace Util
