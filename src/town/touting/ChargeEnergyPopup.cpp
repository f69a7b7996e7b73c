/*
 * Refills the tout energy for an ad or for gems. Both buttons lead to Recharge, which adds a full
 * bar's worth and has BtnTout redraw its count, and both then close the popup. With too few gems
 * the player is shown the gem popup and nothing is spent.
 */
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/ads/AdsList.h"
#include "model/save/DataMgr.h"
#include "model/staff/ToutData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/UIPopups.h"
#include "town/touting/BtnTout.h"

namespace {

constexpr unsigned GEM_COST = 20;

void Recharge() {
    DataMgr::Instance().InGame->Tout->RechargeEnergy(ToutData::MAX_ENERGY);
    BtnTout::Instance().UpdateUI();
}

/// Offers a full bar of tout energy, for an ad or for gems.
class ChargeEnergyPopup final : public Popup {
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        // Locals are enough, as both texts are written once, right after BIND has filled them.
        Text* txt_amount{};
        Text* txt_cost{};
        BIND(_btnShowAds, txt_amount, txt_cost);
        BIND_HANDLER(OnClickShowAds);
        BIND_HANDLER(OnClickChargeWithGem);
        txt_amount->SetText("+" + std::to_string(ToutData::MAX_ENERGY));
        txt_cost->SetText(StrUtil::GetIconText(eIconTxt::Gem) + " " + std::to_string(GEM_COST));
    }

    void OnClickShowAds() {
        // The popup closes inside the callback, so the offer stays open until the ad has paid out.
        _btnShowAds->OnClick(eAdsList::ChargeEnergy, [this] {
            Recharge();
            RemovePopup();
        });
    }

    void OnClickChargeWithGem() {
        WealthData& wealth = *DataMgr::Instance().Wealth;
        if (!wealth.IsEnoughGem(GEM_COST)) return UIPopups::ShowDontHaveEnoughGemPopup(GEM_COST);
        // Recharge is a free function that holds no pointer to the popup, so the popup can be
        // removed without waiting for it to run.
        wealth.SubtractGem(GEM_COST, Recharge);
        RemovePopup();
    }

    BtnShowAds* _btnShowAds{};
};

}  // namespace

REGISTER_COMPONENT(ChargeEnergyPopup);

void UIPopups::ShowChargeEnergyPopup() {
    Show<ChargeEnergyPopup>();
}
