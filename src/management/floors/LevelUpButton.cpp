/*
 * Turns clicks and holds on one button into calls of the subclass's CanPay, LevelUp and ShowLack.
 * Pointer down clears _bHeld, PressEvent sets it, and the closing click reads it.
 */
#include "management/floors/LevelUpButton.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/sound/SoundMgr.h"

namespace {

constexpr float SWELL_SECONDS = 0.04f;
constexpr float SETTLE_SECONDS = 0.05f;

}  // namespace

void LevelUpButton::Bind(Binder& bind) {
    BtnPressEvent::Bind(bind);
    bind.ByClass(_button);
    _button->OnClick.Add(this, &LevelUpButton::OnClickLevelUp);
    _button->OnPointerUp.Add(this, &LevelUpButton::OnPointerUp);
    _button->OnPointerDown.Add(this, [this] {
        _bHeld = false;
        OnPointerDown();
    });
}

void LevelUpButton::OnClickLevelUp() {
    if (CanPay()) {
        LevelUp();
    } else if (!_bHeld) {
        ShowLack();
    }
}

void LevelUpButton::PressEvent() {
    _bHeld = true;
    if (CanPay()) LevelUp();
    // Asked again, since the step just bought may have taken the last of the cash. The press then
    // ends as if the finger had been lifted.
    if (!CanPay()) OnPointerUp();
}

void LevelUpButton::Celebrate(float punch) {
    Node& button = _button->GetNode();
    Tween::Scale(button, punch, SWELL_SECONDS).Ease(eEase::OutSine);
    // Waits for the swell to end, so the whole punch takes 0.04 + 0.05 = 0.09 seconds.
    Tween::Scale(button, 1.f, SETTLE_SECONDS).Ease(eEase::Linear).Delay(SWELL_SECONDS);
    ParticleMgr::Instance().ShowUIParticle(eUIParticle::BtnBubble, GetNode(), button.WorldPosition());
    SoundMgr::Instance().PlayUISFX(eUISFX::FloorStoreLevelUp);
}
