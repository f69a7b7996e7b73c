/*
 * Lists one item for each town ability and gathers their purchases into one save. The items are
 * spawned in OnCreate, redrawn on showing and on gem updates, and report back through OnBought,
 * which only sets a flag for OnHidden.
 */
#include "management/rank/TownAbilityPopup.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "management/rank/TownAbilityPopupItem.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(TownAbilityPopup);

void UIPopups::ShowTownAbilityPopup() {
    Show<TownAbilityPopup>();
}

void TownAbilityPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_itemPrefab, rt_parent);
}

void TownAbilityPopup::OnCreate() {
    for (const eTownAbility ability : EnumValues<eTownAbility>()) {
        TownAbilityPopupItem* item = _items.emplace_back(&_itemPrefab->Spawn<TownAbilityPopupItem>(*rt_parent));
        item->Init(ability);
        item->OnBought.Add(this, [this] { _bWillSave = true; });
    }
}

void TownAbilityPopup::OnShown() {
    Popup::OnShown();
    UpdateVariableUI();
    // Gems spent on one ability can put the others out of reach, so all items are redrawn.
    DataMgr::Instance().Wealth->OnUpdateGem.AddOnce(this, &TownAbilityPopup::UpdateVariableUI);
}

void TownAbilityPopup::OnHidden() {
    Popup::OnHidden();
    DataMgr::Instance().Wealth->OnUpdateGem.RemoveAll(this);
    // Reads and clears the flag in one step, so closing again without a purchase saves nothing.
    if (std::exchange(_bWillSave, false)) DataMgr::Instance().BothSave();
}

void TownAbilityPopup::UpdateVariableUI() {
    for (TownAbilityPopupItem* item : _items) item->UpdateVariableUI();
}
