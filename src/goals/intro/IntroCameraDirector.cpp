/*
 * Sends two figures walking, polls them once a frame until both have arrived, then opens their
 * conversation, whose callback hides this scene and starts the tutorial.
 */
#include "goals/intro/IntroCameraDirector.h"

#include "engine/scene/Binder.h"
#include "goals/intro/IntroCameraObj.h"
#include "goals/tutorial/TutorialController.h"
#include "model/customers/Conversations.h"
#include "presentation/links/ConversationLink.h"

REGISTER_COMPONENT(IntroCameraDirector);

void IntroCameraDirector::Bind(Binder& bind) {
    BIND(_mysteryMan, _pelkin);
}

void IntroCameraDirector::Show() {
    SetActive(true);
    Run(Direct());
}

Routine IntroCameraDirector::Direct() {
    // Both are set off together, so the wait below lasts as long as the slower walk.
    _mysteryMan->Go();
    _pelkin->Go();
    while (!_mysteryMan->HasArrived() || !_pelkin->HasArrived()) co_await NextFrame();
    ConversationLink::Instance().ShowConversation(eConversation::Intro2_9, [this] {
        SetActive(false);
        TutorialController::Instance().StartTutorial(0);
    });
}
