/*
 * Moves its one icon from a start to an end point in a second, then hides it and runs the caller's
 * action.
 */
#include "presentation/flights/GoUpIconEffect.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(GoUpIconEffect);

namespace {

constexpr float SECONDS = 1;

}  // namespace

void GoUpIconEffect::Bind(Binder& bind) {
    BIND(img_icon);
}

void GoUpIconEffect::ShowMovingIcon(const Sprite* spr, Vec2 startPos, Vec2 endPos, Action endEvent) {
    img_icon->SetSprite(spr);
    img_icon->SetActive(true);
    img_icon->GetNode().SetWorldPosition(startPos);
    Tween::Move(img_icon->GetNode(), endPos, SECONDS).OnComplete([this, endEvent = std::move(endEvent)] {
        // Hidden before the action runs, so an action that starts another flight keeps its icon
        // visible.
        img_icon->SetActive(false);
        Invoke(endEvent);
    });
}
