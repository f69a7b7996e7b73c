#pragma once

#include <vector>

#include "engine/scene/Component.h"

class DailyQuestBonus;
class DailyQuestItem;
class Prefab;
class ScrollView;

/// The quest popup's page of daily quests, under their bonus.
class QuestPopupDailyPanel final : public Component {
public:
    void Init();
    void Refresh();

private:
    void Bind(Binder& bind) override;
    void MakeRows();
    /// Ready rows go to the top, and claimed ones to the bottom.
    void UpdateListPriority();

    DailyQuestBonus* _bonus{};
    ScrollView* _scrollRect{};
    Prefab* _template{};
    Node* rt_itemParent{};
    std::vector<DailyQuestItem*> _items;
};
