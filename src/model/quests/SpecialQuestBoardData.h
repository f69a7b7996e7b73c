#pragma once

#include <array>

#include "engine/core/Math.h"
#include "foundation/time/DateTime.h"
#include "model/facilities/FacilityData.h"
#include "model/quests/SpecialQuestItemData.h"
#include "model/save/NoticeState.h"

/// The board on which customers' requests are pinned.
class SpecialQuestBoardData final : public FacilityData {
public:
    static constexpr int ITEM_CNT = 4;
    static constexpr int DAILY_CLEAR_LIMIT_CNT = 20;
    /// The least and the most seconds between two offers.
    static constexpr Vec2 REQUEST_DELAY{120, 180};

    SpecialQuestBoardData();

    std::array<SpecialQuestItemData, ITEM_CNT> Items;
    int TodayClearedCount = 0;
    unsigned QuestClearCnt = 0;
    DateTime LastRequestTime;

    /// After each claim. The popup refreshes its count of the day on it.
    Event<std::int64_t> OnQuestClear;
    /// The HUD shows the board's button, and the tips add theirs.
    Event<> OnBuilt;
    /// For the button's badge.
    NoticeState Notice;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();
    void OnDailyReset();
    void LevelUp(int addLv) override;

    bool IsFinishTodayLimit() const { return TodayClearedCount >= DAILY_CLEAR_LIMIT_CNT; }
    int GetCurrentQuestCnt() const;
    bool IsAcceptableRequest() const { return GetCurrentQuestCnt() < ITEM_CNT; }
    bool IsHaveAnyQuest() const { return GetCurrentQuestCnt() > 0; }

    void AcceptRequest(eCustomer customerType);
    /// Counts the claim and empties the slot. The caller pays first, and saves after.
    void CompleteQuest(int idx);
    void CheckNotice();

private:
    void AddEventAllQuest();
};
