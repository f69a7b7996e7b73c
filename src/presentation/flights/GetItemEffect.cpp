/*
 * Pops an item's icon up with a sound, then shrinks it away after a delay. Each call first drops
 * the pending hide and the running tween, so a call that comes while an icon is still up starts
 * over cleanly.
 */
#include "presentation/flights/GetItemEffect.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(GetItemEffect);

namespace {

constexpr float START_SCALE = 0.6f;
constexpr float OVERSHOOT = 4;
constexpr float SCALE_SECONDS = 0.5f;
constexpr float SHOWN_SECONDS = 1.2f;

}  // namespace

void GetItemEffect::Bind(Binder& bind) {
    BIND(_content, _icon, img_icon);
}

void GetItemEffect::ShowEffect(const Sprite* icon) {
    CancelDelayedCalls();
    Tween::Kill(*_icon);
    img_icon->SetSprite(icon);
    _icon->Scale = Vec2{START_SCALE};
    Tween::Scale(*_icon, 1, SCALE_SECONDS).Ease(eEase::OutBack, OVERSHOOT);
    // Showing it afresh replays its sparkles.
    _content->SetActive(false);
    _content->SetActive(true);
    SoundMgr::Instance().PlayUISFX(eUISFX::GetItem);
    // The delay runs from the start of the pop, so the icon rests at full size for 1.2 - 0.5 = 0.7
    // seconds before it shrinks.
    After(SHOWN_SECONDS, [this] { HideEffect(); });
}

void GetItemEffect::HideEffect() {
    // The content goes inactive only once the shrink is over; sooner, and the shrink would not be
    // seen.
    Tween::Scale(*_icon, 0, SCALE_SECONDS).Ease(eEase::InBack).OnComplete([this] { _content->SetActive(false); });
}
