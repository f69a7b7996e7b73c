#pragma once

#include <array>

#include "model/facilities/FacilityData.h"

/// The music tracks.
NAMED_ENUM(eBGM, Track1, Track2, Track3, Track4, Track5, Track6, Track7, Track8, Track9, Max);
/// Not yet available, in the rotation, or left out of it.
NAMED_ENUM(eBGMState, Lock = -1, Loop, ExceptLoop);

/// The music box: which tracks the player has, and which of them play.
class BGMListData final : public FacilityData {
public:
    BGMListData();

    std::array<eBGMState, ToInt(eBGM::Max)> BGMStates{};
    eBGM LastSelectBGM = eBGM::Track1;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();

    int LoopedBGMCnt() const;
    /// Takes a track out of the rotation, or puts it in.
    void SetLoop(eBGM bgm);
    void AcquireBGM(eBGM bgm);
    void SelectBGM(eBGM bgm) { LastSelectBGM = bgm; }
    void CheckLockCondition();
    eBGM GetNextPlayableBGM() const;
};
