/*
 * Holds and saves the player's state beside the town, and passes served customers on to the quests
 * that count them. Fields serves both loading and saving, while the small update methods stamp
 * times for other code to compare. Counting starts with AddQuestWhenAfterInit.
 */
#include "model/quests/AdditionalData.h"

#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"

AdditionalData::AdditionalData()
    : StoredData("AdditionalData"),
      LastSpawnedFlyingCashTime(TimeMgr::Now()),
      LastShowedScreenCaptureBalloonTime(TimeMgr::Now()) {}

void AdditionalData::Fields(Archive& a) {
    if (a.IsLoading()) {
        // A text that has lost these must not hand the day's allowances out again.
        DailyAdsGemRemainingWatchedCnt = 0;
        DailyAdsCostumeRemainingGachaCnt = 0;
        // Fields that the text lacks keep the values set here, so a lost reset time counts as a
        // reset made now.
        UpdateLastDailyResetTime();
    }
    a("DailyQuest", DailyQuest);
    a("Achievement", Achievement);
    a("GuideQuest", GuideQuest);
    a("Attendance", Attendance);
    a("TownAbility", TownAbility);
    a("OfflineReward", OfflineReward);
    a("AdsBuff", AdsBuff);
    a("KillFlyingCashCnt", KillFlyingCashCnt);
    a("ScreenCaptureWithCustomerCnt", ScreenCaptureWithCustomerCnt);
    a.InRange("DailyAdsGemRemainingWatchedCnt", DailyAdsGemRemainingWatchedCnt, 0, MAX_DAILY_ADS_GEM_WATCHED);
    a.InRange("DailyAdsCostumeRemainingGachaCnt", DailyAdsCostumeRemainingGachaCnt, 0, MAX_DAILY_COSTUME_GACHA);
    a("LastDailyResetTime", LastDailyResetTime);
    a("LastSpawnedFlyingCashTime", LastSpawnedFlyingCashTime);
    a("LastShowedScreenCaptureBalloonTime", LastShowedScreenCaptureBalloonTime);
    a("IsGetRatePopupReward", IsGetRatePopupReward);
    // A clock that was set back would leave the last reset in the future, so it is capped at the
    // present.
    if (a.IsLoading()) LastDailyResetTime = std::min(LastDailyResetTime, TimeMgr::Now());
}

// Daily quests look up their events through DataMgr, so its town and additional data must exist by
// now.
void AdditionalData::AddQuestWhenAfterInit() {
    DailyQuest.AddEventAllQuest();
    Achievement.AddEventAllQuest();
}

// Refills the two ad allowances only; neither the reset time nor the daily quests change here.
void AdditionalData::OnTodayReset() {
    DailyAdsGemRemainingWatchedCnt = MAX_DAILY_ADS_GEM_WATCHED;
    DailyAdsCostumeRemainingGachaCnt = MAX_DAILY_COSTUME_GACHA;
}

void AdditionalData::UpdateLastDailyResetTime() {
    LastDailyResetTime = TimeMgr::Now();
}

void AdditionalData::UpdateLastSpawnedFlyingCashTime() {
    LastSpawnedFlyingCashTime = TimeMgr::Now();
}

void AdditionalData::UpdateLastShowedScreenCaptureBalloonTime() {
    LastShowedScreenCaptureBalloonTime = TimeMgr::Now();
}

// None and Max are dropped because they would index outside the array.
void AdditionalData::UpdateQuestDataValue(eStoreGroup group) const {
    if (group > eStoreGroup::None && group < eStoreGroup::Max) OnGroupCustomer[ToInt(group)].Raise(1);
}
