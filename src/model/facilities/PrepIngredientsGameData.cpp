/*
 * Gives back one chance to play per two hours, up to five, reckoned from a saved time stamp so
 * that time away counts. CalculateChance turns the elapsed time into chances and hooks a
 * per-second tick while some are missing; the tick counts up to the next chance and then has
 * everything reckoned anew. Additions go through AddChances, which caps them and unhooks the tick
 * when full.
 */
#include "model/facilities/PrepIngredientsGameData.h"

#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "foundation/util/Util.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/SavedLimits.h"
#include "model/wealth/WealthData.h"

namespace {

constexpr eStaffFood BEST_FOOD = eStaffFood::StaffFood7;

/// Percent for each food, at town levels up to 2, at 3, at 4, and from 5.
constexpr int FIRST_ROW_LEVEL = 2;
// Each row adds up to 100, and a column's index is the value of its food.
constexpr std::array<std::array<double, ToInt(BEST_FOOD) + 1>, 4> FOOD_WEIGHTS{{
    {77, 20, 3, 0, 0, 0, 0},
    {66, 25, 6.5, 2, 0.5, 0, 0},
    {50, 30, 10, 5.5, 3, 1, 0.5},
    {45, 22, 13, 8, 6, 4, 2},
}};

void SaveTown() {
    DataMgr::Instance().InGame->LocalSave();
}

}  // namespace

PrepIngredientsGameData::PrepIngredientsGameData()
    : FacilityData(eFacility::PrepIngredients),
      LastFoodRechargeTime(TimeMgr::Now() - TimeSpan{MAX_CHANCE * FOOD_RECHARGE_DELAY.Milliseconds}) {}

void PrepIngredientsGameData::Fields(Archive& a) {
    FacilityData::Fields(a);
    a.InRange("ClearCnt", ClearCnt, 0, MAX_SAVED_COUNT);
    a.InRange("GameChance", GameChance, 0, MAX_CHANCE);
    // The food is stored by name. One that does not parse, or lies past BEST_FOOD, becomes
    // StaffFood1.
    std::string food = EnumName(PlayableFoodType);
    a("PlayableFoodType", food);
    PlayableFoodType = ParseEnum<eStaffFood>(food).value_or(eStaffFood::Max);
    if (PlayableFoodType > BEST_FOOD) PlayableFoodType = eStaffFood::StaffFood1;
    a("LastFoodRechargeTime", LastFoodRechargeTime);
    a.InRange("DailyChargeAdsCnt", DailyChargeAdsCnt, 0, DAILY_ADS_CHARGE_LIMIT);
}

void PrepIngredientsGameData::OnLoadCompleteEvent() {
    // The draw reads the town level from another record, so it waits for load completion.
    if (PlayableFoodType == eStaffFood::None) PlayableFoodType = GetRandomFood();
    CalculateChance();
    TimeMgr::Instance().OnBreakApplicationUnpause.AddOnce(this, &PrepIngredientsGameData::Recount);
}

void PrepIngredientsGameData::LevelUp(int addLv) {
    FacilityData::LevelUp(addLv);
    if (Level == 1) DailyChargeAdsCnt = DAILY_ADS_CHARGE_LIMIT;
    DataMgr::Instance().Additional->DailyQuest.CheckQuestOpenState();
    // Chances that were full before the kitchen was built left the notice off.
    if (IsGameChanceMax()) Notice.Set(true);
}

void PrepIngredientsGameData::RechargeGameChance(int cnt) {
    AddChances(cnt);
    SaveTown();
}

void PrepIngredientsGameData::UsedGameChance() {
    // Must come before the chance is taken. From full, the recharge clock starts now; below full
    // the stamp stays, so progress towards the next chance is kept.
    if (IsGameChanceMax()) {
        LastFoodRechargeTime = TimeMgr::Now();
        Notice.Set(false);
    }
    ++ClearCnt;
    GameChance = std::max(GameChance - 1, 0);
    CalculateChance();
    PlayableFoodType = GetRandomFood();
    SaveTown();
}

void PrepIngredientsGameData::OnChargeEnergyWithAds() {
    // Counted first, so that the save in RechargeGameChance covers both changes.
    --DailyChargeAdsCnt;
    RechargeGameChance(1);
}

// A chance takes more than the delay, not just the delay. Its time is spent before anything is saved.
void PrepIngredientsGameData::CalculateChance() {
    // After 5 hours, 2 chances are earned, 1 hour is left over, and the stamp moves to an hour
    // ago, so no time is paid out twice.
    const std::int64_t delay = FOOD_RECHARGE_DELAY.Milliseconds;
    const TimeSpan elapsed = TimeMgr::Now() - LastFoodRechargeTime;
    const std::int64_t earned = std::max<std::int64_t>(elapsed.Milliseconds - 1, 0) / delay;
    _rechargedTime = elapsed - TimeSpan{earned * delay};
    LastFoodRechargeTime = TimeMgr::Now() - _rechargedTime;
    // Capped while still 64 bits wide, so a very long absence cannot overflow the int.
    AddChances(static_cast<int>(std::min<std::int64_t>(earned, MAX_CHANCE)));
    if (!IsGameChanceMax()) {
        TimeMgr::Instance().DecreaseTimePerSec.AddOnce(this, &PrepIngredientsGameData::IncreaseRechargeTime);
    }
}

void PrepIngredientsGameData::Recount() {
    CalculateChance();
    SaveTown();
    OnChanceRecounted.Raise();
}

void PrepIngredientsGameData::IncreaseRechargeTime() {
    _rechargedTime += TimeSpan::FromSeconds(1);
    // The ticks are an estimate. If the clock shows too little time, Recount sets the true value
    // and the counting goes on.
    if (_rechargedTime >= FOOD_RECHARGE_DELAY) Recount();
}

void PrepIngredientsGameData::AddChances(int cnt) {
    GameChance = std::min(GameChance + cnt, MAX_CHANCE);
    if (!IsGameChanceMax()) return;
    TimeMgr::Instance().DecreaseTimePerSec.Remove(this, &PrepIngredientsGameData::IncreaseRechargeTime);
    OnRechargeChanceFull.Raise();
    Notice.Set(IsBuilt());
}

eStaffFood PrepIngredientsGameData::GetRandomFood() {
    // Town level 4 gives row 2, and level 9 is held to row 3. A draw that picks nothing falls back
    // to the first food.
    const int row =
        std::clamp<int>(DataMgr::Instance().Wealth->TownLevel - FIRST_ROW_LEVEL, 0, FOOD_WEIGHTS.size() - 1);
    return static_cast<eStaffFood>(Util::PickByPercent(FOOD_WEIGHTS[row]).value_or(0));
}
