/*
 * Plays the opening scene with four routines that start together in OnEnable: one turns the
 * thought icon, two pop their bubbles in and out, and one reveals the prompt after a delay.
 * Clicking the prompt stops them and opens a conversation, whose callback hides this object and
 * hands over to the intro camera and its director.
 */
#include "goals/intro/Intro1.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "goals/intro/IntroCameraDirector.h"
#include "model/customers/Conversations.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/links/ConversationLink.h"

REGISTER_COMPONENT(Intro1);

namespace {

constexpr float POP_SECONDS = 0.3f;
constexpr double SECONDS_BETWEEN_BUBBLES = 5;
constexpr double SECONDS_TO_PROMPT = 3;
constexpr int SPEECH_CNT = 3;

Routine PopUp(Node* bubble, float seconds) {
    bubble->SetActive(true);
    bubble->Scale = Vec2{0};
    Tween::Scale(*bubble, 1, POP_SECONDS).Ease(eEase::OutBack);
    // The count starts with the growth, so a value of 2 gives about 1.7 seconds at full size.
    co_await Seconds(seconds);
    Tween::Scale(*bubble, 0, POP_SECONDS).Ease(eEase::InBack);
    // This pause includes the 0.3 second shrink, so the bubble has long vanished when the caller's
    // loop starts the next round.
    co_await Seconds(SECONDS_BETWEEN_BUBBLES);
}

}  // namespace

void Intro1::Bind(Binder& bind) {
    BIND(_stranger, _showConversation, trs_thinkSpeech, trs_thinkIcon, trs_speakSpeech, txt_speakSpeech);
    BIND_HANDLER(OnClickShowConversation);
}

void Intro1::OnEnable() {
    Run(ThinkIconRotate());
    Run(ThinkSpeech());
    Run(SpeakSpeech());
    Run(ShowClick());
}

Routine Intro1::ThinkIconRotate() {
    for (;;) {
        co_await Seconds(0.2);
        trs_thinkIcon->Rotation += Random::Range(50.f, 80.f);
    }
}

Routine Intro1::ThinkSpeech() {
    co_await Seconds(1);
    for (;;) co_await PopUp(trs_thinkSpeech, Random::Range(2.f, 3.f));
}

Routine Intro1::SpeakSpeech() {
    co_await Seconds(SECONDS_TO_PROMPT);
    for (int said = 0;; ++said) {
        // The key number cycles 1, 2, 3, 1: said = 3 gives 3 % 3 + 1 = 1. The text changes before
        // PopUp, while the bubble is out of sight.
        txt_speakSpeech->SetText(StrUtil::ToI2("IntroSpeech" + std::to_string(said % SPEECH_CNT + 1)));
        co_await PopUp(trs_speakSpeech, Random::Range(6.f, 7.f));
    }
}

Routine Intro1::ShowClick() {
    co_await Seconds(SECONDS_TO_PROMPT);
    _showConversation->SetActive(true);
}

void Intro1::OnClickShowConversation() {
    // The object stays active until the conversation's callback, so the endless loops have to be
    // ended here.
    StopRoutines();
    _stranger->SetActive(false);
    _showConversation->SetActive(false);
    ConversationLink::Instance().ShowConversation(eConversation::Intro1_3, [this] {
        SetActive(false);
        CameraMgr::Instance().ShowIntroCamera();
        IntroCameraDirector::Instance().Show();
    });
}
