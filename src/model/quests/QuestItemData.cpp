/*
 * Ties a quest to the one game event that it counts. SourceOf turns the kind into an event of the
 * town, the additional data or GameEvents; AddEvent and RemoveEvent subscribe there, and each
 * raise arrives in the virtual UpdateValue. Derived quests add their own claiming and saving.
 */
#include "model/quests/QuestItemData.h"

#include "foundation/save/Archive.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/quests/GameEvents.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/staff/ToutData.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"

namespace {

/// Null for what is no kind of quest.
Event<std::int64_t>* SourceOf(eQuest type) {
    // Both are dereferenced for every kind, so they must exist before the first lookup, even for
    // events held by GameEvents.
    InGameData& town = *DataMgr::Instance().InGame;
    AdditionalData& additional = *DataMgr::Instance().Additional;
    GameEvents& events = GameEvents::Instance();
    const auto winsAgainst = [&](eGuest guest) { return &town.Customers->GetGuest(guest).OnMiniGameClear; };

    switch (type) {
        case eQuest::ToutCustomer: return &town.Tout->OnToutCustomer;
        case eQuest::AutoTout: return &events.OnTooMuchTout;
        case eQuest::PlayPrepIngredients: return &events.OnPrepIngredientsClear;
        case eQuest::KillFlyingCash: return &events.OnKillFlyingCash;
        case eQuest::FloorStoreLevelUp: return &town.OnFloorStoreLevelUp;
        case eQuest::FeedStaff: return &town.Staffs->OnFeedStaff;
        case eQuest::PickUpNotPickedUpCash: return &events.OnPickUpCash;
        case eQuest::PickUpNotPickedUpLeaf: return &events.OnPickUpLeaf;
        case eQuest::Group1Customer:
        case eQuest::Group2Customer:
        case eQuest::Group3Customer:
        case eQuest::Group4Customer:
        // The group kinds must stay consecutive and in the order of eStoreGroup: Group3Customer is
        // 10 and Group1Customer 8, which gives index 2.
        case eQuest::Group5Customer: return &additional.OnGroupCustomer[ToInt(type) - ToInt(eQuest::Group1Customer)];
        case eQuest::ClearDailyQuest: return &additional.DailyQuest.OnClearDailyQuest;
        case eQuest::BuildSite: return &town.OnBuildSiteEvent;
        case eQuest::Attendance: return &additional.Attendance.OnAttendance;
        case eQuest::ToutChatterCustomer: return &events.OnToutChatterCustomer;
        case eQuest::PlaySnakesLadders: return winsAgainst(eGuest::GuestSnakesLadders);
        case eQuest::WinCardGameA: return winsAgainst(eGuest::GuestCardGameA);
        case eQuest::WinCardGameB: return winsAgainst(eGuest::GuestCardGameB);
        case eQuest::ClearWhackAMole: return winsAgainst(eGuest::GuestWhackAMole);
        case eQuest::KillDisrupter: return winsAgainst(eGuest::GuestDisrupter);
        case eQuest::ToutGuide: return winsAgainst(eGuest::GuestGuide);
        case eQuest::CustomerScreeCapture: return &events.OnCaptureWithCustomer;
        case eQuest::GiveWaterToCustomer: return &town.Customers->OnClikedSpeechBalloon;
        case eQuest::StallLevelUp: return &town.Facility->OnFacilityLevelUp;
        case eQuest::StoreTypeLevelUp: return &town.StoreTypes->OnStoreTypeLevelUp;
        case eQuest::ClearSpecialQuest: return &town.Facility->SpecialQuestBoard.OnQuestClear;
        case eQuest::PickUpTrash: return &town.OnPickUpTrash;
        // Named instead of a default, so that compilers can warn about a new kind that has no
        // case.
        case eQuest::None:
        case eQuest::Max: break;
    }
    return nullptr;
}

}  // namespace

// May be called again on a quest that already counts, as the special quest board does at each
// level-up, so it must not subscribe twice. A quest of kind None is left without a source.
void QuestItemData::AddEvent() {
    if (auto* source = SourceOf(QuestType)) source->AddOnce(this, &QuestItemData::UpdateValue);
}

// Finds the event by the present QuestType, so it has to run before the kind changes; otherwise
// the old subscription stays.
void QuestItemData::RemoveEvent() {
    if (auto* source = SourceOf(QuestType)) source->RemoveAll(this);
}

void QuestItemData::UpdateValue(std::int64_t) {
    // Stopping here makes OnNotice fire once per round: with a need of 20, the step from 19 to 20
    // raises it and the next event returns early.
    if (IsEnoughCnt()) return;
    ++ProgressCount;
    if (IsEnoughCnt()) OnNotice.Raise();
    OnUpdateValue.Raise();
}

// Loading compares the saved name with the reward that the quest already has and never changes
// RewardType. Saving writes the quest's own name, so it returns true.
bool QuestItemData::RewardTypeField(Archive& a) const {
    std::string name = a.IsLoading() ? "" : EnumName(RewardType);
    a("RewardType", name);
    return name == EnumName(RewardType);
}
