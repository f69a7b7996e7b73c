/*
 * Offers cash worth a multiple of the town's average fee in return for an ad. Init fixes the sum,
 * writes it into the text and starts the entrance animation; a watched ad leads to Pay, which
 * sends the coins and closes the popup. Every way of closing ends in OnHidden, where the caller's
 * close action runs.
 */
#include "management/customers/GuestAdsPigPopup.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/Balance.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(GuestAdsPigPopup);

namespace {

constexpr float RISE_FROM = -220;
constexpr float RISE_SECONDS = 0.8f;
constexpr Vec2 RISE_PUNCH{0.1f};
constexpr int AMOUNT_SIZE_GAIN = 8;
constexpr int COIN_CNT = 10;

}  // namespace

void UIPopups::ShowGuestAdsPigPopup(Action closeEvent) {
    Show<GuestAdsPigPopup>([closeEvent](auto& popup) { popup.Init(closeEvent); });
}

void GuestAdsPigPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(rt_pig, txt_description, _btnShowAds);
    BIND_HANDLER(OnClickShowAds);
}

void GuestAdsPigPopup::Init(Action closeEvent) {
    _closeEvent = std::move(closeEvent);
    // Worked out once and kept, so the sum paid is the sum the text promised.
    _reward = DataMgr::Instance().InGame->AverageAllSiteFee * Util::ADS_PIG;
    const std::string amount = StrUtil::GetColorStr("red", StrUtil::CashIcon + ConvertUnit::ToCash(_reward));
    const int size = static_cast<int>(txt_description->FontSize) + AMOUNT_SIZE_GAIN;
    txt_description->SetText(StrUtil::ToI2("AdsPigPopupDes2@", StrUtil::SetFontSize(size, amount)));

    // A tween left from an earlier showing would fight the new ones, and a punch cut short could
    // leave the scale off 1, so both are reset.
    Tween::Kill(*rt_pig);
    rt_pig->Position = {0, RISE_FROM};
    rt_pig->Scale = Vec2{1};
    Tween::MoveLocalY(*rt_pig, 0, RISE_SECONDS).Ease(eEase::OutBack);
    Tween::PunchScale(*rt_pig, RISE_PUNCH, RISE_SECONDS, 1);
}

void GuestAdsPigPopup::OnClickShowAds() {
    _btnShowAds->OnClick(eAdsList::AdsPig, [this] { Pay(); });
}

void GuestAdsPigPopup::Pay() {
    GoUpWealthEffect::Instance().ShowEffectToCash(COIN_CNT, _btnShowAds->GetNode().WorldPosition(), _reward);
    CloseSelf();
}

void GuestAdsPigPopup::OnHidden() {
    Popup::OnHidden();
    // The member is emptied before the action runs, so the action fires once per Init even if it
    // leads back here.
    Invoke(std::exchange(_closeEvent, {}));
    DataMgr::Instance().LocalSave();
}
