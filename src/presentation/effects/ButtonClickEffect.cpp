/*
 * Plays a click and swells the button on a press, then lets it settle with a slight overshoot.
 * Release and pointer exit share one handler, and the pressed flag lets only the first of them
 * act.
 */
#include "presentation/effects/ButtonClickEffect.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(ButtonClickEffect);

namespace {

constexpr float SECONDS = 0.1f;
constexpr float OVERSHOOT = 0.5f;

}  // namespace

void ButtonClickEffect::Bind(Binder& bind) {
    bind.Attribute("up-scale", _upScale);
    bind.ByClass(_btn);
    // The size that each tween starts from or returns to; a scale of 2 with an up-scale of 1.05
    // swells to 2.1.
    _originScale = GetNode().Scale;
    _btn->OnPointerDown.Add(this, &ButtonClickEffect::OnPointerDown);
    _btn->OnPointerUp.Add(this, &ButtonClickEffect::OnPointerUp);
    _btn->OnPointerExit.Add(this, &ButtonClickEffect::OnPointerUp);
}

void ButtonClickEffect::OnDisable() {
    // An untouched button keeps whatever scale it has.
    if (_bPressed || _tween) Rest();
}

void ButtonClickEffect::Rest() {
    _tween.Kill();
    _bPressed = false;
    GetNode().Scale = _originScale;
}

void ButtonClickEffect::OnPointerDown() {
    if (!_btn->IsInteractable()) return;
    SoundMgr::Instance().PlayUISFX(eUISFX::OnClickBtn);
    if (!IsActive()) return;
    // Cuts short a settle still running from the last tap.
    Rest();
    _bPressed = true;
    _tween = Tween::Scale(GetNode(), _originScale * _upScale, SECONDS).Ease(eEase::OutSine);
}

void ButtonClickEffect::OnPointerUp() {
    // Tests and clears the flag in one step, so an exit after a release does not settle twice.
    if (!std::exchange(_bPressed, false)) return;
    const Action settle = [this] {
        _tween = Tween::Scale(GetNode(), _originScale, SECONDS).Ease(eEase::OutBack, OVERSHOOT);
    };
    // Even the quickest tap shows the whole swell.
    if (_tween) {
        _tween.OnComplete(settle);
    } else {
        settle();
    }
}
