#pragma once

#include "model/facilities/FacilityData.h"

/// The tout desk, and the run that it may have going.
class AutoToutData final : public FacilityData {
public:
    static constexpr int USING_TIME = 180;

    AutoToutData() : FacilityData(eFacility::AutoTout) {}

    unsigned UsedCnt = 0;
    /// Seconds. They stand still while the game is closed.
    int RemainingTime = 0;

    Event<> OnBuilt;
    /// When a run starts, and when its time is up.
    Event<> OnStateUpdateAutoTout;
    /// At load completion, for a run that was left going: the town's desk takes it up again.
    Event<> OnResumeRun;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent() const;
    void LevelUp(int addLv) override;
    int GetSkinCnt() const override { return 2; }

    bool IsPlayingAutoTout() const { return RemainingTime > 0; }
    void OnUse();
    void DecreaseTime();
};
