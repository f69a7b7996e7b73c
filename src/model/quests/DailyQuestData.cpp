/*
 * Runs the day's tasks from a constant rule table, from counting to claim and bonus. Every quest
 * counts once AddEventAllQuest has run, open or not, but only the open ones decide the bonus. The
 * open list is not saved: the constructor and CheckQuestOpenState rebuild it, and this has to
 * happen before OnLoadCompleteEvent judges whether all are clear.
 */
#include "model/quests/DailyQuestData.h"

#include <algorithm>
#include "model/facilities/FacilitiesData.h"

#include "foundation/save/Archive.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/RewardFormula.h"
#include "model/wealth/WealthData.h"

namespace {

struct DailyQuestRule {
    eQuest Type{};
    unsigned NeedCount = 0;
    eAsset RewardType{};
    unsigned RewardCnt = 0;
    // None opens the quest from the start; otherwise this facility has to be built first.
    eFacility OpensWith = eFacility::None;
};

// Each kind may appear once only: GetQuest returns the first match, and the save names a quest by
// its kind.
constexpr auto RULES = std::to_array<DailyQuestRule>({
    {eQuest::ToutCustomer, 50, eAsset::Cash, 70},
    {eQuest::AutoTout, 1, eAsset::Gem, 10, eFacility::AutoTout},
    {eQuest::PlayPrepIngredients, 2, eAsset::Cash, 70, eFacility::PrepIngredients},
    {eQuest::KillFlyingCash, 2, eAsset::PureHonor, 20},
    {eQuest::FloorStoreLevelUp, 50, eAsset::AutoToutTicket, 1},
    {eQuest::PickUpNotPickedUpCash, 30, eAsset::CashRewardTicket_A, 1},
    {eQuest::PickUpNotPickedUpLeaf, 20, eAsset::Leaf, 100, eFacility::Stall1},
    {eQuest::FeedStaff, 2, eAsset::AdsSkipTicket, 1, eFacility::PrepIngredients},
});

}  // namespace

DailyQuestItemData::DailyQuestItemData(eQuest type, unsigned needCount, eAsset rewardType, unsigned rewardCnt) {
    QuestType = type;
    NeedCount = needCount;
    RewardType = rewardType;
    RewardCnt = rewardCnt;
}

// A save with another reward type belongs to a different task, so its progress and claim are not
// read.
void DailyQuestItemData::Fields(Archive& a) {
    if (!RewardTypeField(a)) return;
    a.AtLeast("ProgressCount", ProgressCount, 0);
    a("IsTodayClear", IsTodayClear);
    // The need may have shrunk since the save: 45 saved against a need of 30 becomes 30, which is
    // still enough to claim.
    ProgressCount = std::min<std::int64_t>(ProgressCount, NeedCount);
}

void DailyQuestItemData::ResetValue() {
    ProgressCount = 0;
    IsTodayClear = false;
}

DailyQuestData::DailyQuestData() {
    for (const DailyQuestRule& rule : RULES) {
        // A deque does not move its elements when it grows at the end, so quests keep the
        // addresses by which they later subscribe.
        DailyQuestItemData& quest = Quests.emplace_back(rule.Type, rule.NeedCount, rule.RewardType, rule.RewardCnt);
        quest.OnNotice.Add(this, [this] { OnNotice.Raise(); });
        if (rule.OpensWith == eFacility::None) OpendQuests.push_back(rule.Type);
    }
}

void DailyQuestData::Fields(Archive& a) {
    a("IsGetBonusReward", IsGetBonusReward);
    // A text without bonus types leaves both bonus arrays as they are, so that types and counts
    // stay paired.
    if (!a.IsLoading() || a.Has("BonusRewardTypes")) {
        a.FixedByName("BonusRewardTypes", BonusRewardType);
        a("BonusRewardCnts", BonusRewardCnts);
        std::ranges::replace(BonusRewardType, eAsset::None, eAsset::Cash);
    }
    a("QuestClearCnt", QuestClearCnt);
    a.Object("Quests", [&] {
        // Keyed by kind, not position, so reordering the rules does not mix up saved progress.
        for (DailyQuestItemData& quest : Quests) a(EnumName(quest.QuestType), quest);
    });
}

void DailyQuestData::AddEventAllQuest() {
    for (DailyQuestItemData& quest : Quests) quest.AddEvent();
}

// OnReset comes last, so its listeners see the new bonus and the emptied quests. QuestClearCnt and
// the open list carry over.
void DailyQuestData::OnDailyReset() {
    IsGetBonusReward = false;
    IsAllClear = false;
    const auto bonus = RewardFormula::GetRandomAssetGroup1(BONUS_CNT, true, Util::DAILYQUEST_BONUS);
    for (size_t i = 0; i < BONUS_CNT; ++i) {
        BonusRewardType[i] = bonus.at(i).AssetType;
        BonusRewardCnts[i] = bonus.at(i).CountOrValue.ToInt();
    }
    for (DailyQuestItemData& quest : Quests) quest.ResetValue();
    OnReset.Raise();
}

void DailyQuestData::CheckQuestOpenState() {
    const FacilitiesData& facilities = *DataMgr::Instance().InGame->Facility;
    for (const DailyQuestRule& rule : RULES) {
        // Rules without a facility were opened by the constructor, so the first test keeps None
        // from reaching GetFacility, and repeated calls add no duplicates.
        if (!IsOpen(rule.Type) && facilities.GetFacility(rule.OpensWith)->IsBuilt()) OpendQuests.push_back(rule.Type);
    }
}

// For an unknown kind the search gives the end index, and at() throws.
DailyQuestItemData& DailyQuestData::GetQuest(eQuest key) {
    return Quests.at(std::ranges::find(Quests, key, &QuestItemData::QuestType) - Quests.begin());
}

bool DailyQuestData::IsOpen(eQuest key) const {
    return std::ranges::find(OpendQuests, key) != OpendQuests.end();
}

int DailyQuestData::GetClearQuestCount() const {
    return static_cast<int>(std::ranges::count_if(Quests, &DailyQuestItemData::IsTodayClear));
}

void DailyQuestData::CompleteQuest(eQuest key, Vec2 clickPos) {
    DailyQuestItemData& quest = GetQuest(key);
    if (!quest.IsClaimable()) return;
    // Marked before paying, so a second call, even from a listener, finds nothing to claim. Saving
    // comes last and thus covers the claim, the count and whatever the listeners changed.
    quest.IsTodayClear = true;
    DataMgr::Instance().Wealth->OnRewardClaimed.Raise(quest.RewardType, quest.RewardCnt, clickPos);
    CheckAllClear();
    ++QuestClearCnt;
    OnClearDailyQuest.Raise(1);
    DataMgr::Instance().BothSave();
}

bool DailyQuestData::ReceiveBonusReward() {
    if (!IsBonusClaimable()) return false;
    IsGetBonusReward = true;
    return true;
}

// A quest that opens later in the day does not take the bonus away.
void DailyQuestData::CheckAllClear() {
    // Four rules need no facility, so the list is never empty, a case in which all_of would be
    // true.
    IsAllClear |= std::ranges::all_of(OpendQuests, [this](eQuest key) { return GetQuest(key).IsTodayClear; });
}
