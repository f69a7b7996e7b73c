/*
 * Builds one achievement for each row of a rule table, and keeps its progress and its claims.
 * UpdateValue adds progress, and ReceiveReward takes the need off it and sets the need of the next
 * claim. The need follows from the rule and the number of claims, so it is worked out again after
 * a load and not read. A notice from one achievement is passed on as a notice of the whole set.
 */
#include "model/quests/AchievementData.h"

#include <algorithm>

#include "foundation/save/Archive.h"
#include "model/town/SavedLimits.h"

/// What an achievement needs, how that grows with each claim, and what it pays.
struct AchievementRule {
    eQuest Type{};
    unsigned FirstNeed = 0;
    // Added to the need for each claim made. With 0, every claim needs the same.
    unsigned NeedStep = 0;
    unsigned Gems = 10;
    std::int64_t Cap = AchievementItemData::NO_CAP;
};

namespace {

// Each type may have one row only: its name is the key in the save, and GetAchievement stops at
// the first match.
constexpr auto RULES = std::to_array<AchievementRule>({
    {.Type = eQuest::ToutCustomer, .FirstNeed = 90, .NeedStep = 10},
    {.Type = eQuest::BuildSite, .FirstNeed = 1, .Cap = 5},
    {.Type = eQuest::FloorStoreLevelUp, .FirstNeed = 200, .NeedStep = 50, .Gems = 5},
    {.Type = eQuest::StallLevelUp, .FirstNeed = 100, .NeedStep = 10, .Gems = 5},
    {.Type = eQuest::StoreTypeLevelUp, .FirstNeed = 100, .NeedStep = 10, .Gems = 5},
    {.Type = eQuest::GiveWaterToCustomer, .FirstNeed = 30},
    {.Type = eQuest::ClearDailyQuest, .FirstNeed = 10},
    {.Type = eQuest::PlayPrepIngredients, .FirstNeed = 10, .Cap = 9999},
    {.Type = eQuest::PlaySnakesLadders, .FirstNeed = 5},
    {.Type = eQuest::WinCardGameA, .FirstNeed = 5},
    {.Type = eQuest::WinCardGameB, .FirstNeed = 5},
    {.Type = eQuest::ClearWhackAMole, .FirstNeed = 5},
    {.Type = eQuest::KillDisrupter, .FirstNeed = 5},
    {.Type = eQuest::ToutGuide, .FirstNeed = 7},
    {.Type = eQuest::CustomerScreeCapture, .FirstNeed = 5},
    {.Type = eQuest::ClearSpecialQuest, .FirstNeed = 10},
    {.Type = eQuest::Attendance, .FirstNeed = 7, .Gems = 100},
});

/// Keeps the need within its type.
constexpr int MOST_CLAIMS = 10'000'000;

/// Saved for whoever reads the document; the rules always say what it is.
void WriteOnly(Archive& a, std::string_view key, auto value) {
    // Skipped on loading, so that a value from an earlier save cannot replace the one from the
    // rules.
    if (!a.IsLoading()) a(key, value);
}

}  // namespace

AchievementItemData::AchievementItemData(const AchievementRule& rule) : ProgressMax(rule.Cap), _rule(rule) {
    QuestType = rule.Type;
    NeedCount = GetNeedCount();
    RewardType = eAsset::Gem;
    RewardCnt = rule.Gems;
}

void AchievementItemData::Fields(Archive& a) {
    // If the reward type is refused on loading, the read ends before the counters, which keep the
    // values they had.
    if (a.IsLoading() && !RewardTypeField(a)) return;
    WriteOnly(a, "QuestType", EnumName(QuestType));
    WriteOnly(a, "NeedCount", NeedCount);
    a.InRange("ProgressCount", ProgressCount, 0, MAX_SAVED_COUNT);
    RewardTypeField(a);
    WriteOnly(a, "RewardCnt", RewardCnt);
    a.InRange("GotRewardProgress", GotRewardProgress, 0, MAX_SAVED_COUNT);
    WriteOnly(a, "ProgressMax", ProgressMax);
    // The limit bounds the need as well: with the largest step it is 200 + 50 * 10,000,000 =
    // 500,000,200, which fits in 32 bits.
    a.InRange("GotRewardCnt", GotRewardCnt, 0, MOST_CLAIMS);
    // Comes last because it depends on the claims just read. After three claims, ToutCustomer
    // needs 90 + 10 * 3 = 120.
    NeedCount = GetNeedCount();
}

void AchievementItemData::UpdateValue(std::int64_t progressCnt) {
    ProgressCount += progressCnt;
    OnUpdateValue.Raise();
    // Raised on every update while a reward can be claimed, not just on the one that reaches the
    // need.
    if (IsClaimable()) OnNotice.Raise();
}

bool AchievementItemData::ReceiveReward() {
    if (!IsClaimable()) return false;
    // The old need must be booked and taken off before the new one replaces it. What is left over
    // counts towards the next claim: 195 against a need of 90 leaves 105, and the next need is
    // 100.
    GotRewardProgress += NeedCount;
    ProgressCount -= NeedCount;
    ++GotRewardCnt;
    NeedCount = GetNeedCount();
    return true;
}

unsigned AchievementItemData::GetNeedCount() const {
    return _rule.FirstNeed + _rule.NeedStep * GotRewardCnt;
}

AchievementData::AchievementData() {
    for (const AchievementRule& rule : RULES) {
        // The handler holds a plain pointer to this object, which must therefore stay where it was
        // built.
        Achievements.emplace_back(rule).OnNotice.Add(this, [this] { OnNotice.Raise(); });
    }
}

void AchievementData::Fields(Archive& a) {
    a.Object("Achievements", [&] {
        // Stored under the type's name, so rows can change places without mixing up the progress
        // in a save.
        for (AchievementItemData& achievement : Achievements) a(EnumName(achievement.QuestType), achievement);
    });
}

void AchievementData::AddEventAllQuest() {
    for (AchievementItemData& achievement : Achievements) achievement.AddEvent();
}

AchievementItemData& AchievementData::GetAchievement(eQuest key) {
    // For a type without a row, find returns the end and the difference is the size, an index that
    // at rejects.
    return Achievements.at(std::ranges::find(Achievements, key, &QuestItemData::QuestType) - Achievements.begin());
}
