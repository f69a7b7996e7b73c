/*
 * A quest row for one achievement, which adds a look for when no step is left to claim.
 */
#pragma once

#include "goals/quests/QuestRow.h"

class AchievementItemData;

/// The row of one achievement.
class AchievementItem final : public QuestRow {
public:
    void Init(AchievementItemData& data);
    void UpdateVariableUI() override;

    // Null until Init, and the redraw does not check it.
    AchievementItemData* Data{};

private:
    void Bind(Binder& bind) override;
    void OnClickGetReward() override;
    void ShowCapped();

    Node* _gotRewardObj{};
};
