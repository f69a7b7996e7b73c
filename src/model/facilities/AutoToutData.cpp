/*
 * Times a touting run of 180 seconds: OnUse fills the time, each DecreaseTime call takes one
 * second off, and whatever is left above 0 counts as a run in progress, after a load as well.
 */
#include "model/facilities/AutoToutData.h"

#include "foundation/save/Archive.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"

void AutoToutData::Fields(Archive& a) {
    a("UsedCnt", UsedCnt);
    FacilityData::Fields(a);
    SkinFields(a);
    a.InRange("RemainingTime", RemainingTime, 0, USING_TIME);
}

void AutoToutData::OnLoadCompleteEvent() const {
    if (IsPlayingAutoTout()) OnResumeRun.Raise();
}

void AutoToutData::LevelUp(int addLv) {
    FacilityData::LevelUp(addLv);
    DataMgr::Instance().Additional->DailyQuest.CheckQuestOpenState();
    OnBuilt.Raise();
}

void AutoToutData::OnUse() {
    ++UsedCnt;
    RemainingTime = USING_TIME;
    OnStateUpdateAutoTout.Raise();
}

void AutoToutData::DecreaseTime() {
    RemainingTime = std::max(RemainingTime - 1, 0);
    // Going from 1 to 0 ends the run.
    if (!IsPlayingAutoTout()) OnStateUpdateAutoTout.Raise();
}
