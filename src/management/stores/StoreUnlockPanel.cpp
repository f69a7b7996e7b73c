/*
 * Shows one closed store type in either of two forms: the condition it waits for, or the honor it
 * brings with a button to open it. ShowOpenCondition remembers the item, and OnClickUnlock buys
 * that item's store, closes the panel and has the list redrawn.
 */
#include "management/stores/StoreUnlockPanel.h"

#include <string>

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "management/stores/ChangeStoreListItem.h"
#include "management/stores/FloorStoreChangeStoreContent.h"
#include "model/conditions/OpenCondition.h"
#include "model/stores/StoreTypeData.h"
#include "model/tables/Infos.h"
#include "model/town/TownTexts.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(StoreUnlockPanel);

void StoreUnlockPanel::Bind(Binder& bind) {
    BIND(img_conditionItem, _conditionLock, txt_openCondition, txt_purchaseReward, txt_purchaseRewawrdStoreName,
         txt_conditionCost, btn_conditionUnlock);
    BIND_HANDLER(OnClickUnlock);
}

void StoreUnlockPanel::ShowOpenCondition(ChangeStoreListItem& item) {
    // Decided before the remembered item is overwritten, because it needs the old one. Hidden, the
    // panel opens. Showing A and asked for B, it stays open with B. Showing A and asked for A, it
    // closes.
    SetActive(!IsActive() || _conditionOpendItem != &item);
    _conditionOpendItem = &item;

    const StoreTypeData& store = *item.Data;
    const bool locked = !Util::IsConditionComplete(store.Info.OpenConditions);
    img_conditionItem->SetSprite(SiteSprite::GetStoreView(store.Info.StoreType));
    _conditionLock->SetActive(locked);
    txt_openCondition->SetActive(locked);
    txt_purchaseReward->SetActive(!locked);
    txt_purchaseRewawrdStoreName->SetActive(!locked);
    btn_conditionUnlock->SetActive(!locked);
    if (locked) {
        // Only the first condition in the list is named, even if there are several.
        txt_openCondition->SetText(StrUtil::GetConditionStr(store.Info.OpenConditions.front()));
        return;
    }

    const std::string honorIcon = StrUtil::GetIconText(eIconTxt::Honor);
    txt_purchaseReward->SetText(fmt::format("{}{} + {}", honorIcon, StrUtil::ToI2("Honor"), store.GetHonor()));
    txt_purchaseRewawrdStoreName->SetText(StrUtil::GetStoreName(store.Info.StoreType));
    // Met conditions alone don't enable the button: IsPurchaseAble must also hold. Until then the
    // label gives the honor required.
    btn_conditionUnlock->SetInteractable(store.IsPurchaseAble());
    txt_conditionCost->SetText(store.IsPurchaseAble() ? StrUtil::ToI2("Open2")
                                                      : fmt::format("{}\n{}{}", StrUtil::ToI2("RequiredHonor"),
                                                                    honorIcon, store.PurchaseCostHonor));
}

void StoreUnlockPanel::OnClickUnlock() {
    StoreTypeData& store = *_conditionOpendItem->Data;
    // Asked again on the click, because the button's state dates from when the panel was filled.
    if (!store.IsPurchaseAble()) return;
    store.OnPurchase();
    CloseOpenCondition();
    // The honor just earned may put the next store within reach.
    GetNode().GetAbove<FloorStoreChangeStoreContent>()->RefreshItems();
}
