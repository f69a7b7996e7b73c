#pragma once

#include "model/ads/AdsBuffData.h"
#include "model/attendance/AttendanceData.h"
#include "model/offline/OfflineRewardData.h"
#include "model/quests/AchievementData.h"
#include "model/quests/DailyQuestData.h"
#include "model/quests/GuideQuestData.h"
#include "model/stores/StoreType.h"
#include "model/wealth/TownAbilityData.h"

/// What is saved beside the town itself: goals, boosts and the day's allowances.
class AdditionalData final : public StoredData {
public:
    /// Seconds between two flights, and the same until the second site has a floor.
    static constexpr double FLYINGCASH_DELAY = 150;
    static constexpr double FLYINGCASH_DELAY_NEWBIE = 120;
    /// The least and the most seconds between two camera balloons.
    static constexpr Vec2 SCREENCAPTUREBALLOON_DELAY{150, 270};
    static constexpr int MAX_DAILY_ADS_GEM_WATCHED = 5;
    static constexpr int MAX_DAILY_COSTUME_GACHA = 5;

    AdditionalData();

    DailyQuestData DailyQuest;
    AchievementData Achievement;
    GuideQuestData GuideQuest;
    AttendanceData Attendance;
    TownAbilityData TownAbility;
    OfflineRewardData OfflineReward;
    AdsBuffData AdsBuff;

    unsigned KillFlyingCashCnt = 0;
    unsigned ScreenCaptureWithCustomerCnt = 0;
    int DailyAdsGemRemainingWatchedCnt = MAX_DAILY_ADS_GEM_WATCHED;
    int DailyAdsCostumeRemainingGachaCnt = MAX_DAILY_COSTUME_GACHA;
    DateTime LastDailyResetTime;
    DateTime LastSpawnedFlyingCashTime;
    DateTime LastShowedScreenCaptureBalloonTime;
    bool IsGetRatePopupReward = false;

    /// For each store group, a customer served. Raised through UpdateQuestDataValue.
    std::array<Event<std::int64_t>, ToInt(eStoreGroup::Max)> OnGroupCustomer;

    void Fields(Archive& a) override;
    void AddQuestWhenAfterInit();
    void OnTodayReset();

    void UpdateLastDailyResetTime();
    void UpdateLastSpawnedFlyingCashTime();
    void UpdateLastShowedScreenCaptureBalloonTime();
    void OnKillFlyingCash() { ++KillFlyingCashCnt; }
    void OnScreenCaptureWithCustomerCnt() { ++ScreenCaptureWithCustomerCnt; }
    void OnWatchedAdsGem() { --DailyAdsGemRemainingWatchedCnt; }
    void OnWatchedAdsCostumeGacha() { --DailyAdsCostumeRemainingGachaCnt; }
    void OnGetRatePopupReward() { IsGetRatePopupReward = true; }

    /// A floor store of this group has been paid by a customer.
    void UpdateQuestDataValue(eStoreGroup group) const;
};
