#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AchievementItem;
class Prefab;
class ScrollView;

/// The quest popup's page of achievements.
class QuestPopupAchievementPanel final : public Component {
public:
    /// Scrolls to the first that can be claimed, if any.
    void Init();

private:
    void Bind(Binder& bind) override;
    void MakeRows();

    ScrollView* _scrollRect{};
    Prefab* _template{};
    Node* rt_parent{};
    std::vector<AchievementItem*> _items;
};
