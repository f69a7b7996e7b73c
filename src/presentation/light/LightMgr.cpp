/*
 * Switches the camera's ambient colour, two particle nodes and the registered lamps between day
 * and night. CheckExpressTime picks the look from the clock and calls ChangeExpressTime only when
 * it differs from the current one. Day and an immediate night are set in one go; otherwise
 * FadeToNight darkens the scene first and lights the lamps after.
 */
#include "presentation/light/LightMgr.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/light/Light2DObj.h"

REGISTER_COMPONENT(LightMgr);

namespace {

constexpr int MINUTES_PER_CYCLE = 30;
constexpr int LAST_MINUTE_OF_DAY = 25;

/// Each frame of dusk covers a share of the way left, which grows at this rate up to the last share.
constexpr float DUSK_RATE = 0.4f;
constexpr float LAST_DUSK_SHARE = 0.5f;
constexpr double SECONDS_BEFORE_LAMPS = 0.5;
constexpr double SECONDS_BETWEEN_GROUPS = 0.2;
constexpr size_t LAMPS_PER_GROUP = 5;

Color& Ambient() {
    return CameraMgr::Instance().MainCamera().Ambient;
}

}  // namespace

void LightMgr::Bind(Binder& bind) {
    BIND(_particleLeaf, _particleFireflyLight);
    bind.Attribute("night-color", _nightColor);
}

void LightMgr::Init() {
    ChangeExpressTime(eExpressTime::Afternoon, true);
    TimeMgr::Instance().UpdateCurrentTimePerSec.AddOnce(this, &LightMgr::CheckExpressTime);
}

void LightMgr::RegisterLight(Light2DObj& light) {
    _lights.emplace_back(&light);
    light.SetActive(_currentExpressTime == eExpressTime::Night);
}

void LightMgr::CheckExpressTime(DateTime cur) {
    const bool isNight = _currentExpressTime == eExpressTime::Night;
    // Minutes 26 to 29 and 56 to 59 are late: 56 % 30 is 26, which is over 25.
    const bool isLate = cur.Minute() % MINUTES_PER_CYCLE > LAST_MINUTE_OF_DAY;
    // An unfinished tutorial keeps night from starting but doesn't end one.
    const bool mayBeNight = isNight || DataMgr::Instance().InGame->IsTutorialClear();
    const bool wantsNight = _bNight || (!_bAfternoon && isLate && mayBeNight);
    if (wantsNight != isNight) ChangeExpressTime(wantsNight ? eExpressTime::Night : eExpressTime::Afternoon, false);
}

void LightMgr::ChangeExpressTime(eExpressTime time, bool immediately) {
    // Set before the fade ends, so the checks made meanwhile see night and don't start it again.
    _currentExpressTime = time;
    const bool night = time == eExpressTime::Night;
    _particleLeaf->SetActive(!night);
    _particleFireflyLight->SetActive(night);

    // A fade left running would go on darkening the scene and lighting lamps after day has come.
    cor_nightFade.Stop();
    if (night && !immediately) {
        cor_nightFade = Run(FadeToNight());
        return;
    }
    Ambient() = night ? _nightColor : WHITE;
    for (const Handle<Light2DObj>& light : _lights) {
        if (light) light->SetActive(night);
    }
}

Routine LightMgr::FadeToNight() {
    Ambient() = WHITE;
    // At 0.4 a second the share passes 0.5 after some 1.25 seconds. The steps compound, as each
    // starts from the colour the last one left.
    for (float share = 0; share <= LAST_DUSK_SHARE;) {
        share += DUSK_RATE * DeltaTime();
        Ambient() = Lerp(Ambient(), _nightColor, std::min(share, 1.f));
        co_await NextFrame();
    }
    co_await Seconds(SECONDS_BEFORE_LAMPS);
    for (size_t i = 0; i < _lights.size(); ++i) {
        if (_lights[i]) _lights[i]->SetActive(true);
        // The waits follow lamps 0, 5, 10 and so on: the first lights alone, the next ones in
        // fives.
        if (i % LAMPS_PER_GROUP == 0) co_await Seconds(SECONDS_BETWEEN_GROUPS);
    }
}
