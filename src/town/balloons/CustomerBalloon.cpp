/*
 * Shows one icon at a time: it fades and swells in, then after the delay fades and shrinks out and
 * switches itself off. Being active is what marks it as busy.
 */
#include "town/balloons/CustomerBalloon.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(CustomerBalloon);

namespace {

constexpr float SMALL = 0.5f;
constexpr float FULL = 0.8f;
constexpr float FADE_IN_SECONDS = 0.3f;
constexpr float SWELL_SECONDS = 0.5f;
constexpr float HIDE_SECONDS = 0.5f;
constexpr Color NOTE_TINT{0.46f, 0.42f, 0.4f, 1};

}  // namespace

void CustomerBalloon::Bind(Binder& bind) {
    BIND(sr_icon);
}

void CustomerBalloon::ShowBalloon(eCustomerBalloon balloon, float delay) {
    if (IsActive()) return;
    SetActive(true);
    sr_icon->SetSprite(UISprite::GetCustomerBalloon(balloon));
    sr_icon->Tint = balloon == eCustomerBalloon::ToutCatNote ? NOTE_TINT : Color{};

    Node& node = GetNode();
    // Set afresh each time, since the last showing left the node faded and small, or stopped
    // midway.
    node.Alpha = 0;
    node.Scale = Vec2{SMALL};
    Tween::Fade(node, 1, FADE_IN_SECONDS).Ease(eEase::OutQuart);
    Tween::Scale(node, FULL, SWELL_SECONDS).Ease(eEase::OutBack);
    // The delay counts from this call: with 2, hiding begins at 2 seconds and ends at 2.5.
    Tween::Fade(node, 0, HIDE_SECONDS).Delay(delay);
    Tween::Scale(node, SMALL, HIDE_SECONDS).Delay(delay).OnComplete([this] { SetActive(false); });
}

void CustomerBalloon::OnDisable() {
    // Otherwise a leftover tween could fade or switch off the next balloon.
    Tween::Kill(GetNode());
}
