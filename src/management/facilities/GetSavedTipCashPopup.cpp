/*
 * Offers the tip jar's savings with a small bonus at once or another one for an ad. OnShown reads
 * the jar and prepares both sums, and the two buttons differ only in the sum and the number of
 * coins they hand to PayOut. PayOut settles the jar, sends the cash flying and closes the popup.
 */
#include "management/facilities/GetSavedTipCashPopup.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/ads/AdsList.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/FacilityType.h"
#include "model/facilities/TipObjData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/facilities/Facility.h"
#include "town/facilities/FacilityParent.h"

REGISTER_COMPONENT(GetSavedTipCashPopup);

namespace {

constexpr int PLAIN_COINS = 5;
constexpr int AD_COINS = 10;

TipObjData& Jar() {
    return DataMgr::Instance().InGame->Facility->TipObj;
}

// The percentage comes on top of the whole: 200 with 50 percent is 200 * 150 / 100 = 300.
BigValue WithBonus(const BigValue& amount, double percent) {
    return amount * (100 + percent) / 100;
}

}  // namespace

void UIPopups::ShowGetSavedTipCashPopup() {
    Show<GetSavedTipCashPopup>();
}

void GetSavedTipCashPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(img_jar, txt_savedCash, txt_reward, txt_adsReward, _btnShowAds);
    BIND_HANDLER(OnClickGetReward);
    BIND_HANDLER(OnClickShowAds);
}

void GetSavedTipCashPopup::OnShown() {
    Popup::OnShown();
    // Read once, so the saved sum on display and both rewards rest on the same figure.
    const BigValue saved = Jar().SavedCash();
    _reward = WithBonus(saved, TipObjData::TIP_ACCUMULATE_COEF);
    // The ad's sum gets its own bonus first and then passes through the general ad buff, so it can
    // exceed the percentage shown.
    _adsReward = AdsMgr::CalculateCashToAdsBuff(WithBonus(saved, TipObjData::TIP_ADS_COEF));
    img_jar->SetSprite(FacilitySprite::GetFacilityIcon(eFacility::TipObj, Jar().UsingSkinNum));
    txt_savedCash->SetText(StrUtil::CashIcon + ConvertUnit::ToCash(saved));
    txt_reward->SetText(fmt::format("+{}%", TipObjData::TIP_ACCUMULATE_COEF));
    txt_adsReward->SetText(fmt::format("+{}%", TipObjData::TIP_ADS_COEF));
}

void GetSavedTipCashPopup::OnClickGetReward() {
    PayOut(_reward, PLAIN_COINS);
}

void GetSavedTipCashPopup::OnClickShowAds() {
    // Paid from the callback, not on the click itself.
    _btnShowAds->OnClick(eAdsList::TipCashReward, [this] { PayOut(_adsReward, AD_COINS); });
}

void GetSavedTipCashPopup::PayOut(const BigValue& amount, int coins) {
    Jar().ReceiveTipCash();
    const Vec2 jar = FacilityParent::Instance().GetFacility(eFacility::TipObj)->GetNode().WorldPosition();
    // The jar stands in the town, so its world position is converted to the screen, where the
    // coins start.
    GoUpWealthEffect::Instance().ShowEffectToCash(coins, CameraMgr::Instance().GetWorldToScreen(jar), amount);
    CloseSelf();
}
