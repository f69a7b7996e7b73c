/*
 * Lists the store types, filters them by group and changes the store of the selected floor. Items
 * are made once, and enabling the tab redraws them, clears the filter and closes the unlock panel.
 * OnSetFloor must run before a store is chosen, because _fsData is null until then. A choice
 * reaches the floor's data first, then the list, the popup's picture and the town.
 */
#include "management/stores/FloorStoreChangeStoreContent.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "management/floors/BtnFastLevelUp.h"
#include "management/floors/FloorStoreManagePopup.h"
#include "management/floors/UIFloorStoreManageSite.h"
#include "management/stores/ChangeStoreListItem.h"
#include "management/stores/StoreUnlockPanel.h"
#include "model/save/DataMgr.h"
#include "model/stores/FloorStoreData.h"
#include "model/stores/StoreType.h"
#include "model/stores/StoreTypeData.h"
#include "model/stores/StoreTypesData.h"
#include "model/tables/Infos.h"
#include "model/town/InGameData.h"
#include "town/sites/SiteParent.h"

REGISTER_COMPONENT(FloorStoreChangeStoreContent);

namespace {

/// Canvas units a second. A list flung faster than this puts the unlock panel away.
constexpr float FLING_SPEED = 200;

}  // namespace

void FloorStoreChangeStoreContent::Bind(Binder& bind) {
    BIND(_openCondition, _template, rt_itemParent, _scrollRect, img_themas, txt_themas);
    BIND_HANDLER(OnClickThema);
    bind.Attribute("color-select", color_select);
    bind.Attribute("color-none-select", color_noneSelect);
}

void FloorStoreChangeStoreContent::OnCreate() {
    for (StoreTypeData& store : DataMgr::Instance().InGame->StoreTypes->Stores) {
        // Items follow the order of Stores, and MoveToSiteItem relies on that when it takes a
        // plain index.
        _items.push_back(&_template->Make<ChangeStoreListItem>(*rt_itemParent));
        _items.back()->SetInfo(store, *this);
    }
}

void FloorStoreChangeStoreContent::OnEnable() {
    LockUntilTutorialClear();
    RefreshItems();
    OnClickThema(eStoreGroup::None);
    _openCondition->CloseOpenCondition();
}

void FloorStoreChangeStoreContent::Update() {
    LockUntilTutorialClear();
    // The speed is signed, so abs catches a fling either way. A speed of exactly 200 leaves the
    // panel open.
    if (std::abs(_scrollRect->Speed()) > FLING_SPEED) _openCondition->CloseOpenCondition();
}

// Every frame, because a tutorial step that held the grid lets go of it when it ends. Once the tutorial is over, the
// lock is let go once, and the grid is left to what holds it.
void FloorStoreChangeStoreContent::LockUntilTutorialClear() {
    const bool locked = !DataMgr::Instance().InGame->IsTutorialClear();
    if (locked || _bLockedForTutorial) _scrollRect->IsLocked = locked;
    _bLockedForTutorial = locked;
}

void FloorStoreChangeStoreContent::RefreshItems() {
    for (ChangeStoreListItem* item : _items) item->OnEnableEvent();
}

void FloorStoreChangeStoreContent::OnSetFloor(FloorStoreData& floor) {
    _fsData = &floor;
    MarkSelected();
}

void FloorStoreChangeStoreContent::MarkSelected() {
    for (ChangeStoreListItem* item : _items) item->SetSelected(item->Data->Info.StoreType == _fsData->StoreType);
}

void FloorStoreChangeStoreContent::OnChangeView(eStoreType type) {
    // The data must change before the calls below: MarkSelected compares each item with the
    // floor's StoreType, and SiteParent is handed the same floor.
    _fsData->ChangeStoreType(type);
    MarkSelected();
    _openCondition->CloseOpenCondition();
    UIFloorStoreManageSite& picture = GetNode().GetAbove<FloorStoreManagePopup>()->CurrentSite();
    picture.OnPreview();
    SiteParent::Instance().ChangeStoreType(*_fsData);
    BtnFastLevelUp::Instance().UpdateMinCost();
    // Runs last, so the action finds the floor, the picture and the minimum cost already updated.
    Invoke(_tutorialAction);
}

void FloorStoreChangeStoreContent::OnClickThema(eStoreGroup group) {
    for (int i = 0; i < std::ssize(txt_themas); ++i) {
        // Tab 0 is "All", so a group sits one place after its own value: value 0 lights tab 1, and
        // None has to be -1 to light tab 0. The loop counts txt_themas, so img_themas needs at
        // least as many entries.
        const bool chosen = i == ToInt(group) + 1;
        img_themas[i]->SetActive(chosen);
        txt_themas[i]->Tint = chosen ? color_select : color_noneSelect;
    }
    for (ChangeStoreListItem* item : _items)
        item->SetActive(group == eStoreGroup::None || item->Data->Info.StoreGroup == group);
    // The filter changes which items are active, so the old scroll position no longer means
    // anything.
    _scrollRect->SetOffset(0);
}

// The index counts every item, even those the group filter has switched off. One outside the list
// makes at() throw.
void FloorStoreChangeStoreContent::MoveToSiteItem(int idx) {
    _scrollRect->ScrollTo(_items.at(idx)->GetNode());
}
