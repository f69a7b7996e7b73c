/*
 * Lists the day's quests under their bonus. Init makes the rows once, scrolls to the start and
 * calls Refresh, which also runs after a claim and at the daily reset to redraw the rows, the
 * bonus and the order.
 */
#include "goals/quests/QuestPopupDailyPanel.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "goals/quests/DailyQuestBonus.h"
#include "goals/quests/DailyQuestItem.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"

REGISTER_COMPONENT(QuestPopupDailyPanel);

namespace {

DailyQuestData& Daily() {
    return DataMgr::Instance().Additional->DailyQuest;
}

}  // namespace

void QuestPopupDailyPanel::Bind(Binder& bind) {
    BIND(_bonus, _scrollRect, _template, rt_itemParent);
}

void QuestPopupDailyPanel::Init() {
    if (_items.empty()) MakeRows();
    _scrollRect->SetOffset(0);
    Refresh();
}

void QuestPopupDailyPanel::MakeRows() {
    // Every quest gets a row, open today or not; Refresh decides which are shown.
    for (DailyQuestItemData& quest : Daily().Quests) {
        _items.push_back(&_template->Make<DailyQuestItem>(*rt_itemParent));
        _items.back()->Init(quest, *this);
    }
    // Added along with the rows, so reopening the page does not subscribe again.
    Daily().OnReset.Add(this, &QuestPopupDailyPanel::Refresh);
}

void QuestPopupDailyPanel::Refresh() {
    for (DailyQuestItem* item : _items) {
        item->SetActive(Daily().IsOpen(item->Data->QuestType));
        item->UpdateVariableUI();
    }
    _bonus->UpdateVariableUI();
    UpdateListPriority();
}

void QuestPopupDailyPanel::UpdateListPriority() {
    for (const DailyQuestItem* item : _items) {
        if (item->Data->IsTodayClear) item->GetNode().MoveToLast();
        // Each ready row goes above those before it: if the second and the fifth are ready, the
        // fifth ends up on top.
        if (item->Data->IsClaimable()) item->GetNode().MoveToFirst();
    }
}
