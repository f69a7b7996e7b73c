/*
 * Shows a text until its time, counted down in Update, runs out; a new text starts the count
 * again.
 */
#include "presentation/messages/LevelUpMessage.h"

#include "engine/core/FrameClock.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(LevelUpMessage);

namespace {

constexpr float PUNCH = 0.1f;
constexpr float PUNCH_SECONDS = 0.2f;
constexpr int PUNCH_VIBRATO = 3;

}  // namespace

void LevelUpMessage::Bind(Binder& bind) {
    BIND(txt_message);
}

void LevelUpMessage::SetMessage(std::string str, float duration) {
    Tween::Kill(GetNode());
    // A punch killed midway leaves the node off its size, and the next punch would start from
    // there.
    GetNode().Scale = Vec2{1};
    Tween::PunchScale(GetNode(), Vec2{PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO);
    txt_message->SetText(std::move(str));
    _remainingTime = duration;
    SetActive(true);
}

void LevelUpMessage::Update() {
    _remainingTime -= DeltaTime();
    if (_remainingTime < 0) SetActive(false);
}
