/*
 * Shows the request board: today's cleared count against the limit, and a slot for each possible
 * request. OnShown subscribes to the board's notice and draws both parts, and OnHidden
 * unsubscribes. The board's data is read afresh at each redraw, so the popup holds no copy of it.
 */
#include "goals/requests/SpecialQuestPopup.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "goals/requests/UISpecialQuestItem.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(SpecialQuestPopup);

void UIPopups::ShowSpecialQuestPopup() {
    Show<SpecialQuestPopup>();
}

SpecialQuestBoardData& SpecialQuestPopup::Board() {
    return DataMgr::Instance().InGame->Facility->SpecialQuestBoard;
}

void SpecialQuestPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_items, _emptyBGs, _quests, _noneQuest, txt_today, slider_today);
}

void SpecialQuestPopup::OnShown() {
    Popup::OnShown();
    // The badge is decided again after each claim and at the daily reset: just when the day's count changes.
    Board().Notice.OnSet.Add(this, &SpecialQuestPopup::SetTodayClearCountUI);
    // The event tells of later changes, so the first count is drawn directly.
    SetTodayClearCountUI();
    UpdateQuests();
}

void SpecialQuestPopup::OnHidden() {
    Popup::OnHidden();
    // Pairs with the subscription in OnShown; without it, each reopening would add another.
    Board().Notice.OnSet.RemoveAll(this);
}

void SpecialQuestPopup::SetTodayClearCountUI() {
    constexpr int LIMIT = SpecialQuestBoardData::DAILY_CLEAR_LIMIT_CNT;
    const int count = Board().TodayClearedCount;
    // The unit text {2} is used twice, after the count and after the limit.
    txt_today->SetText(fmt::format("{0}{2} / {1}{2}", count, LIMIT, StrUtil::ToI2("TimeCnt")));
    // The cast comes before the division; between integers, every count below the limit would give
    // 0.
    slider_today->SetValue(static_cast<float>(count) / LIMIT);
}

void SpecialQuestPopup::UpdateQuests() {
    _quests->SetActive(Board().IsHaveAnyQuest());
    _noneQuest->SetActive(!Board().IsHaveAnyQuest());
    // The same index picks the board's item, its row and its empty background, so each slot shows
    // one of the two.
    for (int idx = 0; idx < SpecialQuestBoardData::ITEM_CNT; ++idx) {
        const bool bActive = Board().Items[idx].IsActive();
        _items[idx]->SetActive(bActive);
        _emptyBGs[idx]->SetActive(!bActive);
        // Empty slots are skipped, and their rows keep whatever they showed last while hidden.
        if (bActive) _items[idx]->SetData(idx, *this);
    }
}
