#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "foundation/save/BaseData.h"
#include "model/quests/QuestType.h"
#include "model/wealth/Asset.h"

/// A goal that counts one kind of game event.
class QuestItemData : public BaseData {
public:
    static constexpr unsigned NO_NEED = 9999;

    eQuest QuestType = eQuest::None;
    unsigned NeedCount = NO_NEED;
    std::int64_t ProgressCount = 0;
    eAsset RewardType = eAsset::None;
    /// Of cash and leaves, in average fees.
    unsigned RewardCnt = 0;

    /// After each counted step: its row refreshes.
    Event<> OnUpdateValue;
    /// On reaching the need. Its owner passes this on to the badge.
    Event<> OnNotice;

    bool IsEnoughCnt() const { return ProgressCount >= NeedCount; }

    /// Starts and stops counting the event of its kind.
    void AddEvent();
    void RemoveEvent();
    /// One step for each event, whatever its count, up to the need.
    virtual void UpdateValue(std::int64_t progressCnt);

protected:
    /// False when the quest was saved with another reward, and so as another quest.
    bool RewardTypeField(Archive& a) const;
};
