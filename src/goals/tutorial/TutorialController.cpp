/*
 * Runs the tutorial as a row of parts, of which one is active at a time. Loading opens the intro,
 * or resumes at the saved step through StartTutorial. StartPart then stores the step and begins
 * that part, and each part calls StartPart again when it ends. A step past the last part, or the
 * skip button, leads to FinishTutorial, which adds the start reward and lifts the tutorial's hold
 * on UI, camera and popups.
 */
#include "goals/tutorial/TutorialController.h"

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "goals/intro/Intro1.h"
#include "goals/quests/GuideQuestObj.h"
#include "goals/tutorial/Spotlight.h"
#include "goals/tutorial/TutorialPart.h"
#include "model/mail/PostBoxData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/hud/UIMain.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "town/expansion/UIExpansion.h"

REGISTER_COMPONENT(TutorialController);

namespace {

constexpr double CLOSING_SECONDS = 3;
/// A target that reaches above this share of the screen's height sends the message to the bottom.
constexpr float MESSAGE_ZONE = 0.72f;

InGameData& Town() {
    return *DataMgr::Instance().InGame;
}

}  // namespace

void TutorialController::Bind(Binder& bind) {
    BIND(_tutorials, _btnSkip, _message, txt_message);
    bind.ByClass(_spotlight);
    BIND_HANDLER(OnClickSkip);
    Application::Instance().OnPointerChanged.Add(this, [this] {
        // _words is empty until the first message, and calling an empty std::function would throw.
        if (_words && _message->IsActiveSelf()) txt_message->SetText(_words());
    });
}

void TutorialController::OnLoadCompleteEvent() {
    if (Town().IsTutorialClear()) return;
    PopupMgr::Instance().SetTutorialFlag(true);
    UIExpansion::Instance().Hide();
    if (Town().TutorialStep > 0) return StartTutorial(Town().TutorialStep);
    UIMain::Instance().HideMainUI();
    CameraMgr::Instance().SetTutorialFlag(true);
    Intro1::Instance().SetActive(true);
}

void TutorialController::StartTutorial(int step) {
    UIMain::Instance().ShowMainUI();
    UIMain::Instance().OnTutorialHideUI();
    if (step < 0 || step >= std::ssize(_tutorials)) return;
    SetActive(true);
    StartPart(step);
}

void TutorialController::StartPart(int step) {
    // With five parts the indices run from 0 to 4, so step 5 finishes the tutorial.
    if (step >= std::ssize(_tutorials)) return FinishTutorial();
    // This has to come before Begin, because it hides every part, the one about to begin included.
    StopParts();
    Town().UpdateTutorialStep(step);
    // Step 0 begins part number 1. When that part ends it passes its 1 back to StartPart, where it
    // is the index of the second part.
    _tutorials[step]->Begin(step + 1);
}

void TutorialController::StopParts() {
    for (TutorialPart* part : _tutorials) part->SetActive(false);
    _spotlight->HideBlind();
    HideMessage();
}

void TutorialController::FinishTutorial() {
    // A tutorial that is already clear returns here, before the reward could be added again.
    if (Town().IsTutorialClear()) return;
    StopParts();
    _btnSkip->SetActive(false);
    Town().UpdateTutorialStep(InGameData::MAX_TUTORIAL);
    DataMgr::Instance().PostBox->AddGameStartReward();

    UIMain::Instance().OnTutorialShowUI();
    CameraMgr::Instance().SetTutorialFlag(false);
    PopupMgr::Instance().SetTutorialFlag(false);
    UIExpansion::Instance().Show();
    Run(ClosingMention());
}

Routine TutorialController::ClosingMention() {
    ShowMessage([] { return StrUtil::ToI2("Tutorial_End_1"); });
    co_await Seconds(CLOSING_SECONDS);
    UIPopups::ShowAttendancePopup();
    GuideQuestObj::Instance().OnClickShowContent();
    // The routine belongs to this component, so hiding it has to be the last step.
    SetActive(false);
}

void TutorialController::OnClickSkip() {
    FinishTutorial();
    // Hiding the controller at once cuts short the closing mention that FinishTutorial has just
    // started, so its popup and guide quest do not follow a skip.
    SetActive(false);
}

void TutorialController::ShowMessage(std::function<std::string()> words) {
    _words = std::move(words);
    txt_message->SetText(_words());
    _message->SetActive(true);
}

void TutorialController::HideMessage() {
    _message->SetActive(false);
}

void TutorialController::LateUpdate() {
    const std::optional<Rect> target = _spotlight->TargetArea();
    // On a screen 1000 pixels high the limit is 720: a target whose top is at 750 is in the way,
    // one that ends at 700 is not.
    const bool isInTheWay = target && target->Max.y > Display::Instance().Size.y * MESSAGE_ZONE;
    // While the town is the player's, its own messages come up at the top.
    const bool isPlayingFreely = !_spotlight->IsCovering() && !Town().IsTutorialClear();
    _message->Layout.Anchor[1] = isInTheWay || isPlayingFreely ? eAlign::End : eAlign::Start;
}
