/*
 * Keeps each track locked, in the rotation or left out of it, and finds the next one to play by
 * walking on from the last selected. Unlock conditions are checked at load completion and on
 * attendance; they move a track out of Lock and touch no other state, so the player's choices
 * stay.
 */
#include "model/facilities/BGMListData.h"

#include <algorithm>

#include "foundation/save/Archive.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/tables/InfoTableMgr.h"

BGMListData::BGMListData() : FacilityData(eFacility::BGMList) {
    // Value-initialised states would be 0, which is Loop, so all are locked before the first track
    // is granted.
    BGMStates.fill(eBGMState::Lock);
    AcquireBGM(eBGM::Track1);
}

void BGMListData::Fields(Archive& a) {
    FacilityData::Fields(a);
    a.FixedByName("BGMStates", BGMStates);
    a("LastSelectBGM", LastSelectBGM);
}

void BGMListData::OnLoadCompleteEvent() {
    CheckLockCondition();
    DataMgr::Instance().Additional->Attendance.OnAttendance.AddOnce(this, &BGMListData::CheckLockCondition);
}

int BGMListData::LoopedBGMCnt() const {
    return static_cast<int>(std::ranges::count(BGMStates, eBGMState::Loop));
}

void BGMListData::SetLoop(eBGM bgm) {
    eBGMState& state = BGMStates.at(ToInt(bgm));
    state = state == eBGMState::Loop ? eBGMState::ExceptLoop : eBGMState::Loop;
}

void BGMListData::AcquireBGM(eBGM bgm) {
    eBGMState& state = BGMStates.at(ToInt(bgm));
    if (state == eBGMState::Lock) state = eBGMState::Loop;
}

void BGMListData::CheckLockCondition() {
    const std::vector<BGMInfo>& infos = InfoTableMgr::Instance().BGMInfos;
    for (const eBGM bgm : EnumValues<eBGM>()) {
        if (Util::IsConditionComplete(infos.at(ToInt(bgm)).OpenConditions)) AcquireBGM(bgm);
    }
}

eBGM BGMListData::GetNextPlayableBGM() const {
    if (!IsBuilt()) return eBGM::Track1;
    // Starts one past the last track and wraps: from index 7 of 9 it tries 8, then 0 to 6. If none
    // is in the rotation, the last track repeats.
    for (size_t step = 1; step < BGMStates.size(); ++step) {
        const size_t track = (ToInt(LastSelectBGM) + step) % BGMStates.size();
        if (BGMStates[track] == eBGMState::Loop) return static_cast<eBGM>(track);
    }
    return LastSelectBGM;
}
