#pragma once

#include "foundation/time/DateTime.h"
#include "model/facilities/FacilityData.h"

/// The facility that hangs a bar of bonus cash over the town every few minutes.
class BonusCashBarData final : public FacilityData {
public:
    BonusCashBarData();

    /// When the bar was last shown or collected.
    DateTime LastGetTime;

    /// Whether no mini-game or popup is showing. The bar supplies it.
    std::function<bool()> IsTownInView = [] { return true; };
    /// The bar listens, and shows itself.
    Event<> OnShowBar;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();
    void LevelUp(int addLv) override;

    /// After a payout: counts down to the next bar.
    void AddDecreaseTimeProcess();
    /// When a mini-game has hidden the bar: it is due again shortly.
    void PlayProcessWhenShutdown();

private:
    void StartSchedule();
    void CalculateTime();
    void StartCountdown();
    void DecreaseTime();

    double _remainingDelay = 0;
};
