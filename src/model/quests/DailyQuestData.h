#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "model/quests/QuestItemData.h"

/// A task that starts from nothing each day.
class DailyQuestItemData final : public QuestItemData {
public:
    DailyQuestItemData(eQuest type, unsigned needCount, eAsset rewardType, unsigned rewardCnt);

    /// Its reward has been claimed today.
    bool IsTodayClear = false;

    void Fields(Archive& a) override;
    bool IsClaimable() const { return IsEnoughCnt() && !IsTodayClear; }
    void ResetValue();
};

/// The day's eight tasks, and the bonus for claiming all that are open.
class DailyQuestData final : public BaseData {
public:
    static constexpr size_t BONUS_CNT = 3;

    DailyQuestData();

    bool IsGetBonusReward = false;
    bool IsAllClear = false;
    std::array<eAsset, BONUS_CNT> BonusRewardType{eAsset::Cash, eAsset::Cash, eAsset::Cash};
    std::array<unsigned, BONUS_CNT> BonusRewardCnts{};
    std::deque<DailyQuestItemData> Quests;
    /// In the order of opening. The others count too, unseen.
    std::vector<eQuest> OpendQuests;
    unsigned QuestClearCnt = 0;

    Event<std::int64_t> OnClearDailyQuest;
    /// A quest has reached its need: the quest badge turns on.
    Event<> OnNotice;
    /// A new day has begun: the badge and an open quest popup refresh.
    Event<> OnReset;

    void Fields(Archive& a) override;
    void AddEventAllQuest();
    void OnLoadCompleteEvent() { CheckAllClear(); }
    void OnDailyReset();
    void CheckQuestOpenState();

    /// The kind must be one of the eight.
    DailyQuestItemData& GetQuest(eQuest key);
    bool IsOpen(eQuest key) const;
    int GetClearQuestCount() const;
    /// Pays a claimable quest from that screen position, and saves.
    void CompleteQuest(eQuest key, Vec2 clickPos);

    bool IsBonusClaimable() const { return IsAllClear && !IsGetBonusReward; }
    /// Marks the bonus as taken. The caller pays it, if this says that it was claimable.
    bool ReceiveBonusReward();

private:
    void CheckAllClear();
};
