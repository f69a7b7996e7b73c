/*
 * Works out the cash for the time away, shows it next to the larger offer for watching an ad, and
 * pays one of them. OnShown computes both amounts once, so Pay gets the very values that the texts
 * were made from. The plain button pays directly and the ad button from its callback; both go
 * through Pay, which settles the offline record, sends the cash flying and closes the popup.
 * Hiding then lifts the block and saves.
 */
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/Balance.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/OneOffPopup.h"
#include "presentation/popups/UIPopups.h"

namespace {

constexpr int COINS = 7;
constexpr int AD_COINS = 15;
constexpr float FILL_SECONDS = 1;
constexpr std::array WOBBLE_DEGREES{-12.f, 12.f};
constexpr float WOBBLE_SECONDS = 1;
constexpr int WOBBLE_VIBRATO = 3;

OfflineRewardData& Record() {
    return DataMgr::Instance().Additional->OfflineReward;
}

/// What the town earned while the player was away. It closes only by being taken.
class OfflineRewardPopup final : public OneOffPopup {
    void Bind(Binder& bind) override {
        OneOffPopup::Bind(bind);
        BIND(slider_offlineTime, txt_maxOfflineRewardGap, txt_offlineTime, _maxIcon, txt_reward, txt_adsReward,
             _btnShowAds);
        BIND_HANDLER(OnClickGetReward);
        BIND_HANDLER(OnClickShowAds);
    }

    void OnShown() override {
        OneOffPopup::OnShown();
        SetBlockFlag(true);
        const TimeSpan cap = OfflineRewardData::GetOfflineRewardMaxLimit(0);
        // Time beyond the cap earns nothing: with a cap of 8 hours, 10 hours away count as 8.
        const TimeSpan away = std::min(Record().LastGetOfflineRewardGap(), cap);
        // Grows evenly with the minutes, so half the time away gives half the cash.
        _reward = DataMgr::Instance().InGame->AverageAllSiteFee * Util::OFFLINE_REWARD * away.TotalMinutes();
        // The coefficient is a percentage on top of the plain reward: 50 would give 1.5 times as
        // much and 200 three times, before AdsMgr makes its own adjustment.
        _adsReward = AdsMgr::CalculateCashToAdsBuff(_reward * (OfflineRewardData::OFFLINEREWARD_ADS_COEF * 0.01 + 1));
        txt_reward->SetText(StrUtil::CashIcon + ConvertUnit::ToCash(_reward));
        txt_adsReward->SetText(StrUtil::CashIcon + ConvertUnit::ToCash(_adsReward));
        ShowTime(away, cap);
    }

    void OnHidden() override {
        // Before the base lets the next popup in, which may block the back key for itself.
        SetBlockFlag(false);
        OneOffPopup::OnHidden();
        DataMgr::Instance().BothSave();
    }

    void ShowTime(TimeSpan away, TimeSpan cap) {
        txt_offlineTime->SetText(StrUtil::ConvertTimeSpan(away, true, true, true));
        txt_maxOfflineRewardGap->SetText(StrUtil::ConvertTimeSpan(cap, true, true, true) + "\nMax");
        // The filled part of the slider: 2 hours under a cap of 8 give 0.25. The cap is the
        // divisor and must not be zero.
        const auto share = static_cast<float>(away.TotalSeconds() / cap.TotalSeconds());
        // Emptied first, so no earlier value shows before the fill begins.
        slider_offlineTime->SetValue(0);
        Tween::Value(*this, 0, share, FILL_SECONDS, [this](float value) { slider_offlineTime->SetValue(value); });

        // An exact comparison works because std::min returns the cap itself once it is reached.
        _maxIcon->SetActive(away == cap);
        // The direction is picked once per showing, and all loops of this sequence repeat it. It
        // runs even while the icon is hidden.
        Tween::Sequence(*this)
            .Append(Tween::PunchRotation(*_maxIcon, Random::Pick(WOBBLE_DEGREES), WOBBLE_SECONDS, WOBBLE_VIBRATO))
            .AppendInterval(WOBBLE_SECONDS)
            .Loops(Tween::FOREVER);
    }

    void OnClickGetReward() { Pay(_reward, COINS, *txt_reward); }

    void OnClickShowAds() {
        // The ad may outlast the popup, hence the Handle. If the popup is gone, the callback
        // neither pays nor settles the record.
        _btnShowAds->OnClick(eAdsList::OfflineReward, [self = Handle(this)] {
            if (self) self->Pay(self->_adsReward, AD_COINS, *self->txt_adsReward);
        });
    }

    void Pay(const BigValue& amount, int coins, const Text& from) {
        // Settled before Close, so that the save on hiding includes it.
        Record().ReceiveReward();
        GoUpWealthEffect::Instance().ShowEffectToCash(coins, from.GetNode().WorldPosition(), amount);
        Close();
    }

    Slider* slider_offlineTime{};
    Text* txt_maxOfflineRewardGap{};
    Text* txt_offlineTime{};
    Node* _maxIcon{};
    Text* txt_reward{};
    Text* txt_adsReward{};
    BtnShowAds* _btnShowAds{};
    BigValue _reward;
    BigValue _adsReward;
};

}  // namespace

REGISTER_COMPONENT(OfflineRewardPopup);

void UIPopups::ShowOfflineRewardPopup() {
    ShowOnce<OfflineRewardPopup>("screens/one-off/offline-reward.xml");
}
