#pragma once

#include "foundation/time/DateTime.h"
#include "model/facilities/FacilityData.h"
#include "model/save/NoticeState.h"
#include "model/wealth/Asset.h"

/// The prep kitchen: its chances to play, which come back with time, and the food that is next.
class PrepIngredientsGameData final : public FacilityData {
public:
    static constexpr int MAX_CHANCE = 5;
    static constexpr int DAILY_ADS_CHARGE_LIMIT = 5;
    static constexpr TimeSpan FOOD_RECHARGE_DELAY{2LL * 3'600'000};

    PrepIngredientsGameData();

    eStaffFood PlayableFoodType = eStaffFood::None;
    int ClearCnt = 0;
    int GameChance = MAX_CHANCE;
    DateTime LastFoodRechargeTime;
    /// Ad refills left today.
    int DailyChargeAdsCnt = DAILY_ADS_CHARGE_LIMIT;

    /// For the function menu's dot.
    NoticeState Notice;
    /// Whenever a recharge leaves the chances full: the tips say so, if the kitchen is built.
    Event<> OnRechargeChanceFull;
    /// After the countdown or a resume has recounted the chances: an open game refreshes its display, and starts a
    /// food if its board is empty and a chance is held.
    Event<> OnChanceRecounted;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();
    void OnDailyReset() { DailyChargeAdsCnt = DAILY_ADS_CHARGE_LIMIT; }
    void LevelUp(int addLv) override;

    bool IsGameChanceMax() const { return GameChance >= MAX_CHANCE; }
    TimeSpan RemainingRechargeTime() const { return FOOD_RECHARGE_DELAY - _rechargedTime; }
    void RechargeGameChance(int cnt);
    /// After a cleared game. Draws the next food.
    void UsedGameChance();
    void OnChargeEnergyWithAds();
    void TestAddClearCnt(int cnt) { ClearCnt += cnt; }

private:
    void CalculateChance();
    void Recount();
    void IncreaseRechargeTime();
    void AddChances(int cnt);
    static eStaffFood GetRandomFood();

    TimeSpan _rechargedTime;
};
