/*
 * Bounces a needle over a bar and turns its stopping place into steps. Update moves _value only
 * between Start and Stop. SetGage redraws the zones but leaves _value alone, so the next run goes
 * on from there.
 */
#include "minigames/tour/TourGauge.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TourGauge);

void TourGauge::Bind(Binder& bind) {
    BIND(_zones, txt_areaes, _needle, img_gage, _clickSpeech);
}

void TourGauge::Reset() {
    _bRunning = false;
    _value = 0;
    _direction = 1;
    _clickSpeech->SetActive(false);
    SetGage();
}

void TourGauge::SetGage() {
    // The two ranges cannot meet, so no zone is empty: borders of 0.3 and 0.7 give widths of 0.3,
    // 0.4 and 0.3.
    _area1 = Random::Range(0.15f, 0.45f);
    _area2 = Random::Range(0.55f, 0.85f);
    Random::Shuffle(_values);
    const std::array widths{_area1, _area2 - _area1, 1 - _area2};
    for (size_t zone = 0; zone < _zones.size(); ++zone) {
        _zones[zone]->Layout.Grow = widths[zone];
        txt_areaes[zone]->SetText(std::to_string(_values[zone]));
    }
    _gageSpeed = Random::Range(0.7f, 2.5f);
}

void TourGauge::Start() {
    _bRunning = true;
    _clickSpeech->SetActive(true);
}

int TourGauge::Stop() {
    _bRunning = false;
    _clickSpeech->SetActive(false);
    Tween::Fade(*img_gage, 0.8f, 0.3f).Loops(2, eLoop::Yoyo);
    // A needle right on a border counts for the zone after it.
    return _values[_value < _area1 ? 0 : _value < _area2 ? 1 : 2];
}

void TourGauge::Update() {
    if (_bRunning) _value += DeltaTime() * _gageSpeed * _direction;
    // Set by the side and not flipped, so a needle that is still outside on the next frame keeps
    // heading back.
    if (_value < 0 || _value > 1) _direction = _value < 0 ? 1 : -1;
    _needle->Position.x = (std::clamp(_value, 0.f, 1.f) - 0.5f) * GetNode().Size().x;
}
