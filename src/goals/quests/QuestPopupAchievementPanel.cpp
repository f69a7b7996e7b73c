/*
 * Lists the achievements in a scroll view and brings the first claimable one into view.
 */
#include "goals/quests/QuestPopupAchievementPanel.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "goals/quests/AchievementItem.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"

REGISTER_COMPONENT(QuestPopupAchievementPanel);

void QuestPopupAchievementPanel::Bind(Binder& bind) {
    BIND(_scrollRect, _template, rt_parent);
}

void QuestPopupAchievementPanel::Init() {
    // Rows are made on the first visit and reused afterwards.
    if (_items.empty()) MakeRows();
    const auto ready =
        std::ranges::find_if(_items, [](const AchievementItem* item) { return item->Data->IsClaimable(); });
    // With nothing to claim, the scroll position stays as it was.
    if (ready != _items.end()) _scrollRect->ScrollTo((*ready)->GetNode());
}

void QuestPopupAchievementPanel::MakeRows() {
    // Taken by reference because the row keeps a pointer to its achievement; the elements must
    // stay in place as long as the rows live.
    for (AchievementItemData& achievement : DataMgr::Instance().Additional->Achievement.Achievements) {
        _items.push_back(&_template->Spawn<AchievementItem>(*rt_parent));
        _items.back()->Init(achievement);
    }
}
