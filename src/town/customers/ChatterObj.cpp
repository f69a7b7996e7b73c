/*
 * Places a chat bubble beside a speaker, bounces it, then fades it out and switches it off.
 */
#include "town/customers/ChatterObj.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "town/customers/CustomerController.h"

REGISTER_COMPONENT(ChatterObj);

namespace {

constexpr float PUNCH = 0.2f;
constexpr float PUNCH_SECONDS = 0.3f;
constexpr int PUNCH_VIBRATO = 3;
constexpr float LIFE_SECONDS = 4;
constexpr float FADE_SECONDS = 0.3f;

}  // namespace

void ChatterObj::Bind(Binder& bind) {
    BIND(sr_chatter);
    bind.Attribute("pictures", spr_chatters);
}

void ChatterObj::SetInfo(Node& speaker, int cnt, bool isRight) {
    // A pair uses the first picture, any other size the second.
    sr_chatter->SetSprite(spr_chatters.at(cnt == 2 ? 0 : 1));
    sr_chatter->IsFlipped = isRight;

    Node& node = GetNode();
    node.SetParent(speaker);
    node.Position = {isRight ? 1 : -1, 0};
    node.Scale = Vec2{1};
    // The last fade left this at 0, which would keep a reused bubble invisible.
    node.Alpha = 1;
    Tween::PunchScale(node, Vec2{PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO).Loops(Tween::FOREVER);
    // Fades after 4 seconds and is gone at 4.3.
    Tween::Fade(node, 0, FADE_SECONDS).Delay(LIFE_SECONDS).Ease(eEase::OutCubic).OnComplete([this] {
        // Moves back under the controller first, so that the bubble does not stay attached to the
        // speaker.
        GetNode().SetParent(CustomerController::Instance().GetNode());
        SetActive(false);
    });
}

void ChatterObj::OnDisable() {
    // The bounce loops forever and has to be stopped here.
    Tween::Kill(GetNode());
    PoolingObj::OnDisable();
}
