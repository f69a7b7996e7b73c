/*
 * Keeps one spot of dirt and the taps it still needs. ResetPoint draws that number and returns it
 * for the caller's total; each OnSense takes one off, until the spot hides at zero.
 */
#include "minigames/prep/FoodTouchPoint.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteContainer.h"

REGISTER_COMPONENT(FoodTouchPoint);

void FoodTouchPoint::Bind(Binder& bind) {
    bind.ByClass(_dirt);
    bind.ByClass(_looks);
}

int FoodTouchPoint::ResetPoint() {
    // The upper bound is exclusive: 1, 2 or 3 taps, which ShowDirt turns into sprite 0, 1 or 2.
    _touchesLeft = Random::Range(1, MAX_TOUCHES + 1);
    ShowDirt();
    Node& node = GetNode();
    Tween::Kill(node);
    node.SetActive(true);
    node.Rotation = static_cast<float>(Random::Range(0, 360));
    node.Scale = Vec2{0.3f};
    _wobble = Tween::Scale(node, 1, 0.3f).Ease(eEase::OutBack);
    SoundMgr::Instance().PlaySFX(eSFX::PrepIngredientsCreateDust);
    return _touchesLeft;
}

void FoodTouchPoint::ShowDirt() {
    _dirt->SetSprite(_looks->GetSprite(_touchesLeft - 1));
}

void FoodTouchPoint::OnSense() {
    if (--_touchesLeft == 0) return SetActive(false);
    ShowDirt();
    // _wobble also holds the growth from ResetPoint, so an early tap does not disturb it.
    if (!_wobble) _wobble = Tween::PunchScale(GetNode(), Vec2{0.2f}, 0.3f, 3);
}
