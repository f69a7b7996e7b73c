#pragma once

#include "engine/core/Event.h"
#include "foundation/save/BaseData.h"
#include "foundation/time/DateTime.h"

/// When the player was last seen, and so what an absence is worth.
class OfflineRewardData final : public BaseData {
public:
    static constexpr TimeSpan OFFLINEREWARD_MAX_LIMIT{3LL * 3'600'000};
    /// The percent that an ad adds.
    static constexpr double OFFLINEREWARD_ADS_COEF = 100;

    OfflineRewardData();

    DateTime LastGetOfflineRewardTime;
    /// Whether that time follows the clock. It stands still in the background and while an offer waits.
    bool IsGetOfflineReward = false;

    /// An absence has earned something: the offline popup opens. Nothing is offered while nobody listens.
    Event<> OnOffer;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();

    /// At the end of the start-up, and by itself on each resume.
    void CheckOfflineReward();
    /// Ends the offer. The caller pays.
    void ReceiveReward();

    /// Never negative.
    TimeSpan LastGetOfflineRewardGap() const;
    bool SatisfyOfflineRewardCondition() const;
    static TimeSpan GetOfflineRewardMaxLimit(int addTownAbilityLevel);

private:
    void BreakApplicationPause() { IsGetOfflineReward = false; }
    void UpdateOfflineRewardTime(DateTime cur);

    bool _bShowingPopup = false;
};
