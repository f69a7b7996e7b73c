/*
 * Shows one text at a time, each call to SetMessage cutting the earlier one short.
 */
#include "presentation/messages/DefaultMessage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "presentation/effects/UITweenScale.h"

REGISTER_COMPONENT(DefaultMessage);

namespace {

constexpr float SHRINK_SECONDS = 0.2f;

}  // namespace

void DefaultMessage::Bind(Binder& bind) {
    BIND(txt_message);
    bind.ByClass(_onEnableTween);
}

void DefaultMessage::SetMessage(std::string str, float duration) {
    SetActive(true);
    txt_message->SetText(std::move(str));
    // A shrink begun by the last message would otherwise go on and fight the tween that pops this
    // one in.
    Tween::Kill(GetNode());
    _onEnableTween->PlayTween();
    // The old countdown is dropped, or it would hide this message early.
    Restart(cor_disable, HideAfter(duration));
}

Routine DefaultMessage::HideAfter(float duration) {
    co_await Seconds(duration);
    Tween::Scale(GetNode(), 0, SHRINK_SECONDS).Ease(eEase::InBack);
    co_await Seconds(SHRINK_SECONDS);
    SetActive(false);
}
