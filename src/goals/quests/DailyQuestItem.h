/*
 * A quest row for one daily quest, which also knows the panel that it sits in.
 */
#pragma once

#include "goals/quests/QuestRow.h"

class DailyQuestItemData;
class QuestPopupDailyPanel;

/// The row of one daily quest.
class DailyQuestItem final : public QuestRow {
public:
    void Init(DailyQuestItemData& data, QuestPopupDailyPanel& parent);
    void UpdateVariableUI() override;

    DailyQuestItemData* Data{};

private:
    void Bind(Binder& bind) override;
    void OnClickGetReward() override;

    Node* _gotRewardObj{};
    // Set by Init and needed by the claim, which refreshes the panel's order and bonus.
    QuestPopupDailyPanel* _parent{};
};
