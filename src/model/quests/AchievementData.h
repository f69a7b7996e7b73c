#pragma once

#include <deque>

#include "model/quests/QuestItemData.h"

struct AchievementRule;

/// A task that can be claimed again and again, for gems.
class AchievementItemData final : public QuestItemData {
public:
    static constexpr std::int64_t NO_CAP = -1;

    explicit AchievementItemData(const AchievementRule& rule);

    /// The needs of all claims so far, and the most that this may reach.
    std::int64_t GotRewardProgress = 0;
    const std::int64_t ProgressMax;
    int GotRewardCnt = 0;

    void Fields(Archive& a) override;
    /// Adds the event's whole count, past the need too.
    void UpdateValue(std::int64_t progressCnt) override;

    std::int64_t NextNeedCount() const { return GotRewardProgress + NeedCount; }
    bool IsReachedMax() const { return ProgressMax != NO_CAP && GotRewardProgress >= ProgressMax; }
    bool IsClaimable() const { return IsEnoughCnt() && !IsReachedMax(); }
    /// One claim, with the surplus carried over. The caller pays, if this says that it was claimable.
    bool ReceiveReward();

private:
    unsigned GetNeedCount() const;

    const AchievementRule& _rule;
};

/// The seventeen achievements.
class AchievementData final : public BaseData {
public:
    AchievementData();

    std::deque<AchievementItemData> Achievements;

    /// An achievement stands at or past its need: the quest badge turns on.
    Event<> OnNotice;

    void Fields(Archive& a) override;
    void AddEventAllQuest();
    /// The kind must be one of the seventeen.
    AchievementItemData& GetAchievement(eQuest key);
};
