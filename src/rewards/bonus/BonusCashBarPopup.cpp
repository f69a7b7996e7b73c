/*
 * Works out the bonus from the average fee of all sites at each opening, then pays it plain or as
 * the larger ad reward. Both buttons end in Pay, which lets one payment through, hides the bar,
 * sends the coins to the cash display and saves.
 */
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/Balance.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "rewards/bonus/BonusCashBarGage.h"

namespace {

constexpr int AD_TIMES = 7;
// The coin counts go to the flight effect, beside the amount and apart from it.
constexpr int COINS = 5;
constexpr int AD_COINS = 10;

/// Pays out the bonus bar, or several times that for an ad.
class BonusCashBarPopup final : public Popup {
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        BIND(txt_cash, txt_reward, txt_adsReward, txt_getAdsReward, _btnShowAds);
        BIND_HANDLER(OnClickGetReward);
        BIND_HANDLER(OnClickShowAds);
    }

    void OnShown() override {
        Popup::OnShown();
        // The same popup object serves every opening, so without this reset it would pay only the
        // first time.
        _bPaid = false;
        // Both amounts are fixed at opening, so what is paid is what the texts show, even if the
        // fees change meanwhile.
        _reward = DataMgr::Instance().InGame->AverageAllSiteFee * Util::BONUS_CASH_BAR;
        // The multiple is taken before the ads buff: a plain reward of 100 goes in as 700, and the
        // result is both shown and paid.
        _adsReward = AdsMgr::CalculateCashToAdsBuff(_reward * AD_TIMES);
        txt_cash->SetText(StrUtil::CashIcon + ConvertUnit::ToCash(_reward));
        txt_reward->SetText(txt_cash->GetText());
        txt_adsReward->SetText(StrUtil::CashIcon + ConvertUnit::ToCash(_adsReward));
        txt_getAdsReward->SetText(StrUtil::ToI2("Get@Times", AD_TIMES));
    }

    void OnClickGetReward() { Pay(_reward, COINS, *txt_reward); }

    void OnClickShowAds() {
        // The payment is handed over as a callback, and it reads the reward when it runs, not at
        // the tap.
        _btnShowAds->OnClick(eAdsList::BonusCashBar, [this] { Pay(_adsReward, AD_COINS, *txt_adsReward); });
    }

    // Once an opening: what opens over it during an ad leaves it open, with its buttons still live.
    void Pay(const BigValue& amount, int coins, const Text& from) {
        // Sets the flag and tests its old value in one step, so a second call leaves before
        // anything is paid.
        if (std::exchange(_bPaid, true)) return;
        BonusCashBarGage::Instance().OnCollected();
        GoUpWealthEffect::Instance().ShowEffectToCash(coins, from.GetNode().WorldPosition(), amount);
        if (PopupMgr::Instance().IsPeek() == this) RemovePopup();
        // Saved after OnCollected, so that the stored record already knows the bar was taken.
        DataMgr::Instance().LocalSave();
    }

    Text* txt_cash{};
    Text* txt_reward{};
    Text* txt_adsReward{};
    Text* txt_getAdsReward{};
    BtnShowAds* _btnShowAds{};
    BigValue _reward;
    BigValue _adsReward;
    bool _bPaid = false;
};

}  // namespace

REGISTER_COMPONENT(BonusCashBarPopup);

void UIPopups::ShowBonusCashBarPopup() {
    Show<BonusCashBarPopup>();
}
