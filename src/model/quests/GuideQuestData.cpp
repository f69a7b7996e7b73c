/*
 * Leads the player through the guide steps one at a time. SetQuest picks the first step not
 * cleared and arms its target; AddProgress counts toward it and lights the badge; ClearQuest marks
 * it and moves on. CurrentQuest points into QuestList and is not saved, so it is found again after
 * each load.
 */
#include "model/quests/GuideQuestData.h"

#include <algorithm>
#include "model/facilities/FacilitiesData.h"

#include "foundation/save/Archive.h"
#include "model/quests/GameEvents.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/SavedLimits.h"

// A step's name says what it asks for: Build_S<site>F<floor>, or Build_<facility>.
GuideTarget GuideTarget::Of(eGuideQuestList step) {
    if (step == eGuideQuestList::KillFlyingCash) return {};
    // These two steps are not named after their facility, so they are matched by hand.
    if (step == eGuideQuestList::Build_PrepIngredientsGame) return {.Facility = eFacility::PrepIngredients};
    if (step == eGuideQuestList::Build_BGM) return {.Facility = eFacility::BGMList};

    // Facilities are tried first, as only floor names have digits at fixed places. Build_S2F3
    // leaves S2F3, which gives site index 1 and floor index 2. Both numbers must be single digits.
    const std::string_view name = std::string_view(EnumName(step)).substr(std::string_view("Build_").size());
    if (const std::optional<eFacility> facility = ParseEnum<eFacility>(name)) return {.Facility = *facility};
    return {.SiteIdx = name.at(1) - '1', .FloorIdx = name.at(3) - '1'};
}

void GuideQuestInfoData::Fields(Archive& a) {
    a.InRange("Progress", Progress, 0, MAX_SAVED_COUNT);
    a("IsCleared", IsCleared);
}

GuideQuestData::GuideQuestData() {
    // The step is not among the saved fields, so each slot gets its own here.
    for (const eGuideQuestList step : EnumValues<eGuideQuestList>()) QuestList[ToInt(step)].QuestType = step;
}

void GuideQuestData::Fields(Archive& a) {
    a.Keyed<eGuideQuestList>("QuestList", QuestList);
}

bool GuideQuestData::IsAllClear() const {
    return std::ranges::all_of(QuestList, &GuideQuestInfoData::IsCleared);
}

bool GuideQuestData::AddProgress(int cnt) {
    if (!CurrentQuest) return false;
    CurrentQuest->Progress += cnt;
    OnUpdateProgress.Raise();
    if (!IsCompleteCondition()) return false;
    Notice.Set(true);
    return true;
}

void GuideQuestData::ClearQuest() {
    if (!IsCompleteCondition()) return;
    CurrentQuest->IsCleared = true;
    SetQuest();
}

void GuideQuestData::SetQuest() {
    auto* const next = std::ranges::find(QuestList, false, &GuideQuestInfoData::IsCleared);
    CurrentQuest = next == QuestList.end() ? nullptr : &*next;
    // With no step left this is false, which turns the badge off. A step that was met but not
    // claimed before a load gets its badge back and needs no arming.
    Notice.Set(IsCompleteCondition());
    if (CurrentQuest && !IsCompleteCondition()) Arm(GuideTarget::Of(CurrentQuest->QuestType));
}

void GuideQuestData::Arm(GuideTarget target) {
    InGameData& town = *DataMgr::Instance().InGame;
    if (target.IsFloor()) {
        town.Sites.at(target.SiteIdx).OnSetGuideQuest(target.SiteIdx, target.FloorIdx);
    } else if (target.IsFacility()) {
        town.Facility->GetFacility(target.Facility)->OnSetGuideQuest();
    } else {
        GameEvents::Instance().OnKillFlyingCash.AddOnce(this, &GuideQuestData::OnKillFlyingCash);
    }
}

void GuideQuestData::OnKillFlyingCash() {
    // Without this, later taps would count toward whichever step came next.
    GameEvents::Instance().OnKillFlyingCash.RemoveAll(this);
    AddProgress(1);
}
