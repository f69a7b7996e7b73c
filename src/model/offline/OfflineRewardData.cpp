/*
 * Remembers when the player was last present, and offers a reward once the gap is long enough.
 * While IsGetOfflineReward is set, the clock's updates carry the saved time along. A pause clears
 * the flag, so the time stands still and the gap grows. On a resume CheckOfflineReward either
 * makes an offer, which holds the time until ReceiveReward, or sets the flag again.
 */
#include "model/offline/OfflineRewardData.h"

#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

namespace {

constexpr double SHORTEST_ABSENCE_MINUTES = 2;

}  // namespace

OfflineRewardData::OfflineRewardData() : LastGetOfflineRewardTime(TimeMgr::Now()) {}

void OfflineRewardData::Fields(Archive& a) {
    a("LastGetOfflineRewardTime", LastGetOfflineRewardTime);
}

void OfflineRewardData::OnLoadCompleteEvent() {
    TimeMgr& time = TimeMgr::Instance();
    time.OnBreakApplicationPause.AddOnce(this, &OfflineRewardData::BreakApplicationPause);
    time.OnBreakApplicationUnpause.AddOnce(this, &OfflineRewardData::CheckOfflineReward);
    time.UpdateCurrentTimePerSec.AddOnce(this, &OfflineRewardData::UpdateOfflineRewardTime);
}

void OfflineRewardData::CheckOfflineReward() {
    // An offer that is still open keeps its time. Without this, a second resume would raise the
    // popup again.
    if (_bShowingPopup) return;
    const InGameData& town = *DataMgr::Instance().InGame;
    _bShowingPopup =
        SatisfyOfflineRewardCondition() && town.AverageAllSiteFee > 1 && town.IsTutorialClear() && !OnOffer.IsEmpty();
    // With no offer the time runs on from the next update, so short absences do not add up: two of
    // 90 seconds each earn nothing.
    IsGetOfflineReward = !_bShowingPopup;
    if (_bShowingPopup) OnOffer.Raise();
}

void OfflineRewardData::ReceiveReward() {
    if (IsGetOfflineReward) return;
    IsGetOfflineReward = true;
    // The gap starts again from zero here, so whoever pays by its length must read it before this
    // call.
    LastGetOfflineRewardTime = TimeMgr::Now();
    _bShowingPopup = false;
}

TimeSpan OfflineRewardData::LastGetOfflineRewardGap() const {
    // A clock that was set back would make the gap negative.
    return std::max(TimeMgr::Now() - LastGetOfflineRewardTime, TimeSpan{});
}

bool OfflineRewardData::SatisfyOfflineRewardCondition() const {
    return LastGetOfflineRewardGap().TotalMinutes() >= SHORTEST_ABSENCE_MINUTES;
}

TimeSpan OfflineRewardData::GetOfflineRewardMaxLimit(int addTownAbilityLevel) {
    const TownAbilityData& ability = DataMgr::Instance().Additional->TownAbility;
    // The effect is in minutes and loses its fraction: 30.9 makes the limit three hours and 30
    // minutes.
    const int minutes = static_cast<int>(ability.GetEffect(eTownAbility::IncOffLineMaxTime, addTownAbilityLevel));
    return OFFLINEREWARD_MAX_LIMIT + TimeSpan::FromMinutes(minutes);
}

void OfflineRewardData::UpdateOfflineRewardTime(DateTime cur) {
    if (IsGetOfflineReward) LastGetOfflineRewardTime = cur;
}
