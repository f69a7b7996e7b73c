/*
 * Plays a timed poster and reports through the AdNetwork events. Load marks a unit ready, Show
 * uses that up and starts Play, and Play ends in the reward and then Hide. Closing early goes
 * straight to Hide, so no reward is raised.
 */
#include "presentation/ads/HouseAd.h"

#include "engine/core/FrameClock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "platform/device/Device.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/popups/PopupMgr.h"

REGISTER_COMPONENT(HouseAd);

namespace {

constexpr float AD_SECONDS = 5;
/// The ad outstays the reward's delay, so that no tap can come between the two.
constexpr float LINGER_SECONDS = AdsMgr::REWARD_DELAY + 0.02f;

}  // namespace

void HouseAd::Bind(Binder& bind) {
    BIND(_poster, btn_close, _pitch, _progress, txt_remaining);
    BIND_HANDLER(OnClickClose);
}

void HouseAd::Load(const std::string& unitId) {
    After(0, [this, unitId] {
        _bLoaded = Device::Instance().Working.Ads;
        _loadedUnit = unitId;
        _bLoaded ? OnLoaded.Raise() : OnLoadFailed.Raise(unitId);
    });
}

bool HouseAd::IsReady(const std::string& unitId) const {
    return _bLoaded && unitId == _loadedUnit && Device::Instance().Working.Ads;
}

// What was loaded is what is shown: the caller has asked IsReady first.
void HouseAd::Show(const std::string& /*unitId*/) {
    _bLoaded = false;
    // The pitches take turns: with three, the fourth show has 3 % 3 = 0 and starts over. An empty
    // list skips the loop, and with it a modulo by zero.
    for (size_t i = 0; i < _pitch.size(); ++i) _pitch[i]->SetActive(i == _shownCnt % _pitch.size());
    ++_shownCnt;
    _poster->SetActive(true);
    btn_close->SetActive(true);
    PopupMgr::Instance().SetCovered(true);
    Restart(cor_play, Play());
}

Routine HouseAd::Play() {
    for (float left = AD_SECONDS; left > 0; left -= DeltaTime()) {
        _progress->SetValue(1 - left / AD_SECONDS);
        // Rounded up, so that 4.2 seconds left reads 5 and the text does not reach 0 while the ad
        // runs.
        txt_remaining->SetText(StrUtil::ToI2("HouseAdRewardIn@", std::lround(std::ceil(left))));
        co_await NextFrame();
    }
    // A close tap during the linger would stop Play and hide the poster early, so the button goes
    // first.
    btn_close->SetActive(false);
    OnReceivedReward.Raise();
    co_await Seconds(LINGER_SECONDS);
    Hide();
}

void HouseAd::OnClickClose() {
    cor_play.Stop();
    Hide();
}

void HouseAd::Hide() {
    _poster->SetActive(false);
    PopupMgr::Instance().SetCovered(false);
    // AdsMgr answers this by loading the next ad, whether or not a reward was raised.
    OnHidden.Raise();
}
