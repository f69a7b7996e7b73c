/*
 * Drives the life of a purchase card. Enabling it fills the fixed parts, writes the price and
 * subscribes to cash changes, so UpdateVariableUI keeps lock, purchase button and affordability
 * current until the card is disabled. A click checks the state again, then pays and saves through
 * the subclass's Purchase.
 */
#include "management/buildings/BuildingListItem.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "management/stores/StoreUnlockPanel.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/widgets/PriceTag.h"

namespace {

constexpr float GLOW_FADE_SECONDS = 0.5f;
/// In and out, twice.
constexpr int GLOW_FADES = 4;

}  // namespace

void BuildingListItem::Bind(Binder& bind) {
    BIND(btn_purchase, _content, _lockParent, _veil, _purchasedObj, img_glow, txt_purchaseCost, txt_openCondition);
    BIND_HANDLER(OnClickPurchase);
}

void BuildingListItem::OnEnable() {
    Fill();
    txt_purchaseCost->SetText(PriceTag::Cash(PurchaseCost()));
    UpdateVariableUI();
    DataMgr::Instance().Wealth->OnUpdateCash.Add(this, &BuildingListItem::UpdateVariableUI);
}

void BuildingListItem::OnDisable() {
    DataMgr::Instance().Wealth->OnUpdateCash.RemoveAll(this);
    // The fade's completion handler will not hide the glow once the tween is killed, so it is
    // hidden here.
    Tween::Kill(*img_glow);
    img_glow->SetActive(false);
}

void BuildingListItem::UpdateVariableUI() {
    const bool bought = IsBought();
    // Bought wins over locked: a card already paid for stays open even if its conditions do not
    // hold.
    const bool locked = !bought && !IsOnOffer();
    _content->SetActive(!locked);
    _lockParent->SetActive(locked);
    _veil->SetActive(locked);
    _purchasedObj->SetActive(bought);
    btn_purchase->SetActive(!bought);
    PriceTag::ShowAffordable(*btn_purchase, DataMgr::Instance().Wealth->IsEnoughCash(PurchaseCost()));
    if (locked) txt_openCondition->SetText(std::string(Trim(ConditionText())));
}

// Restarts cleanly if a glow is still running. Four yoyo fades of 0.5 s take 2 s and run 0, 1, 0,
// 1, 0; an odd number would end at full brightness and vanish abruptly.
void BuildingListItem::OnEmphasize() {
    Tween::Kill(*img_glow);
    img_glow->Alpha = 0;
    img_glow->SetActive(true);
    Tween::Fade(*img_glow, 1, GLOW_FADE_SECONDS).Loops(GLOW_FADES, eLoop::Yoyo).OnComplete([this] {
        img_glow->SetActive(false);
    });
}

void BuildingListItem::OnClickPurchase() {
    // The state is tested again because the button's appearance does not guard the purchase.
    if (IsBought() || !IsOnOffer()) return;
    if (!DataMgr::Instance().Wealth->IsEnoughCash(PurchaseCost())) {
        UIPopups::ShowDontHaveEnoughCashPopup(PurchaseCost());
        return;
    }
    // The popup goes first, then the purchase runs, and saving comes last so that it includes the
    // result.
    PopupMgr::Instance().RemovePopup();
    Purchase();
    DataMgr::Instance().BothSave();
}
