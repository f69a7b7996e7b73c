/*
 * Draws one store type as open, ready to open or out of reach, and routes its click. An open store
 * goes to the parent, which puts it on the floor, and any other goes to the unlock panel. SetInfo
 * must come first, because the other methods use Data and _parent unchecked.
 */
#include "management/stores/ChangeStoreListItem.h"

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "management/stores/FloorStoreChangeStoreContent.h"
#include "management/stores/StoreUnlockPanel.h"
#include "model/conditions/OpenCondition.h"
#include "model/stores/StoreTypeData.h"
#include "model/tables/Infos.h"
#include "model/town/TownTexts.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(ChangeStoreListItem);

namespace {

constexpr Color UNOPENED_TINT{0.78f, 0.65f, 0.59f};

}  // namespace

void ChangeStoreListItem::Bind(Binder& bind) {
    BIND(btn_item, txt_storeName, img_BG, img_storeView, _viewLock, _lockParent, _selectLabel, _newMark,
         _openableNoticeMark);
    BIND_HANDLER(OnClickItem);
}

void ChangeStoreListItem::SetInfo(StoreTypeData& data, FloorStoreChangeStoreContent& parent) {
    Data = &data;
    _parent = &parent;
}

void ChangeStoreListItem::OnEnableEvent() {
    const bool open = Data->IsOpen();
    // An open store counts as reachable whatever its conditions say, so _lockParent shows only on
    // a closed store with unmet conditions. Such a store still shows its real picture.
    const bool reachable = open || Util::IsConditionComplete(Data->Info.OpenConditions);
    txt_storeName->SetText(StrUtil::GetStoreName(Data->Info.StoreType));
    // One that could be opened now keeps its look a surprise, behind drawn curtains.
    if (reachable && !open) {
        img_storeView->SetSprite("stores/Unopened");
        img_storeView->Tint = UNOPENED_TINT;
    } else {
        img_storeView->SetSprite(SiteSprite::GetStoreView(Data->Info.StoreType));
        img_storeView->Tint = WHITE;
    }
    _lockParent->SetActive(!reachable);
    _viewLock->SetActive(reachable && !open);
    _openableNoticeMark->SetActive(!open && Data->IsPurchaseAble());
    // The mark takes the flag before OffNew is called, so this redraw still shows it.
    _newMark->SetActive(Data->_bNew);
    if (Data->_bNew) Data->OffNew();
}

void ChangeStoreListItem::SetSelected(bool selected) {
    _selectLabel->SetActive(selected);
    img_BG->SetSprite(selected ? "pictures/selected" : "pictures/unselected");
    // Deselecting doesn't bring the mark back.
    if (selected) _newMark->SetActive(false);
}

void ChangeStoreListItem::OnClickItem() {
    if (!Data->IsOpen()) {
        // The select label doubles as the state: a click on the store already chosen does nothing,
        // so the floor isn't changed again.
        _parent->_openCondition->ShowOpenCondition(*this);
    } else if (!_selectLabel->IsActiveSelf()) {
        _parent->OnChangeView(Data->Info.StoreType);
    }
}
