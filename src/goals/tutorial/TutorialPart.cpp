/*
 * Gives the tutorial's parts their building blocks: routines that light a target, wait until the
 * game reacts, and cover the screen again. Begin runs Play, which runs the derived part's
 * TutorialStart and then asks the controller for the next part. Press and Await each arm one
 * signal, a button's click or an action slot, and wait in UntilTriggered until Trigger has fired.
 * The armed signal is kept in shared fields, so only one wait may run at a time, and Disarm takes
 * it back after the trigger or when the part is hidden.
 */
#include "goals/tutorial/TutorialPart.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/analytics/FBAnalytics.h"
#include "foundation/text/StrUtil.h"
#include "goals/tutorial/Spotlight.h"
#include "goals/tutorial/TutorialController.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/popups/UIPopups.h"
#include "town/piles/SiteNotPickedUpCash.h"
#include "town/piles/SiteNotPickedUpCashParent.h"
#include "town/selectors/SiteSelector.h"
#include "town/selectors/SiteSelectorParent.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"
#include "town/touting/BtnTout.h"

void TutorialPart::Begin(int number) {
    _number = number;
    SetActive(true);
    Run(Play());
}

Routine TutorialPart::Play() {
    Light().ShowBigBlind();
    // At load, the town places its boards and selectors after the tutorial has been told to start.
    co_await NextFrame();
    co_await TutorialStart();
    // _number counts from 1 and steps from 0, so part 1 asks for step 1, the second part.
    TutorialController::Instance().StartPart(_number);
}

void TutorialPart::OnDisable() {
    Disarm();
    ShowPileHands(false);
    BtnTout::Instance().ForceHideHand();
}

InGameData& TutorialPart::Town() {
    return *DataMgr::Instance().InGame;
}

Site& TutorialPart::FirstSite() {
    return SiteParent::Instance().GetSite(0);
}

SiteSelector& TutorialPart::FirstSelector() {
    return *SiteSelectorParent::Instance()._selectors.front();
}

Node* TutorialPart::PopupNamed(const char* name) {
    Node* popup = Scene::Instance().Root().Find(name);
    // A wrong name throws here, as a null scope would otherwise be dereferenced in Press or Await.
    if (!popup) throw std::logic_error(fmt::format("no layout in screens/popups is a {}", name));
    return popup;
}

Spotlight& TutorialPart::Light() {
    return *TutorialController::Instance()._spotlight;
}

void TutorialPart::Say(const char* term) {
    // Only the pointer is kept, and it is read again whenever the words are remade, so the term
    // must outlive the message, as a string literal does.
    TutorialController::Instance().ShowMessage([term] { return StrUtil::ToI2(term); });
}

void TutorialPart::Hush() {
    TutorialController::Instance().HideMessage();
}

void TutorialPart::LockCamera(bool locked) {
    CameraMgr::Instance().SetTutorialFlag(locked);
}

Routine TutorialPart::Press(Node* scope, const char* name) {
    Light().SetBlind(*scope, name);
    while (!Light().Target() || !Light().Target()->GetBelow<Button>()) co_await NextFrame();
    // The target can turn up many frames after the call, as when a popup is still opening. The
    // listener is added only once there is a button to hold it.
    _curBtn = Light().Target()->GetBelow<Button>();
    _curBtn->OnClick.Add(this, &TutorialPart::Trigger);
    co_await UntilTriggered();
}

Routine TutorialPart::Await(Action* slot, Node* scope, const char* name) {
    Light().SetBlind(*scope, name);
    // Remembered so that Disarm can empty the slot even if a skip ends the wait. The slot's owner
    // has to live until then, because Disarm writes through this pointer.
    _curSlot = slot;
    *slot = [this] { Trigger(); };
    co_await UntilTriggered();
}

Routine TutorialPart::UntilTriggered() {
    // A drag that began on the target could scroll it out of reach.
    if (const Node* target = Light().Target()) _heldList = target->GetAbove<ScrollView>();
    if (_heldList) _heldList->IsLocked = true;
    // The flag is still true from the step before, so it is cleared before each wait.
    for (_bTriggered = false; !_bTriggered;) co_await NextFrame();
}

void TutorialPart::Trigger() {
    Disarm();
    // The screen is covered in the same call, so no further tap gets through before the next step
    // lights its target.
    Light().ShowBigBlind();
    _bTriggered = true;
}

// Each field is emptied as it is used, so a second call finds nothing to do. OnDisable can
// therefore call it whether or not a step is waiting.
void TutorialPart::Disarm() {
    if (const auto button = std::exchange(_curBtn, {})) button->OnClick.RemoveAll(this);
    if (const auto list = std::exchange(_heldList, {})) list->IsLocked = false;
    if (_curSlot) *std::exchange(_curSlot, nullptr) = {};
}

Routine TutorialPart::LookAt(float x, float y) {
    Light().ShowBigBlind();
    LockCamera(true);
    // The callback shares ownership of the flag, so a camera that arrives after a skip has ended
    // this routine still writes to living memory.
    const auto arrived = std::make_shared<bool>();
    CameraMgr::Instance().ResetMainCameraOrthographicSize();
    CameraMgr::Instance().MainCameraFocusingForTutorial({x, y}, [arrived] { *arrived = true; });
    while (!*arrived) co_await NextFrame();
}

Routine TutorialPart::TapFirstSite(float below) {
    SiteSelectorParent::Instance().SetSelectedNull();
    Node* floor = FirstSelector().rt_selectorForTutorial;
    // With the floor at y 12 and `below` 5 the camera looks at y 7, which leaves the floor above
    // the middle and more of what lies under it in view.
    co_await LookAt(floor->WorldPosition().x, floor->WorldPosition().y - below);
    co_await Await(&FirstSite()._tutorialAction, floor);
    Hush();
}

Routine TutorialPart::SaveUp(const char* term, const BigValue* amount, bool (*isPaid)()) {
    // A copy, so that the message and the test keep to one amount even if the cost changes during
    // the wait.
    const BigValue goal = *amount;
    const std::string goalText = StrUtil::GetIconText(eIconTxt::Cash) + ConvertUnit::ToCash(goal);
    TutorialController::Instance().ShowMessage(
        [term, goalText] { return StrUtil::ToI2(term) + '\n' + StrUtil::ToI2("Tutorial_Get@Gold", goalText); });
    Light().HideBlind();
    LockCamera(false);
    BtnTout::Instance().ForceShowHand();
    ShowPileHands(true);

    // An open popup could spend the money again before the next step has used it.
    const WealthData& wallet = *DataMgr::Instance().Wealth;
    // Paying lowers the cash below the goal again, so without isPaid a player who has already
    // bought the thing would have to save up a second time.
    const auto isReached = [&] { return wallet.IsEnoughCash(goal) || (isPaid && isPaid()); };
    while (!isReached() || !UIPopups::Instance().IsShowablePopup()) co_await NextFrame();

    ShowPileHands(false);
    BtnTout::Instance().ForceHideHand();
    Hush();
    Light().ShowBigBlind();
}

Routine TutorialPart::Clear(int step, double delay) {
    // Step 4 of part 3 is sent as "Tutorial_Clear3_4".
    FBAnalytics::Send(fmt::format("Tutorial_Clear{}_{}", _number, step));
    if (delay > 0) co_await Seconds(delay);
}

void TutorialPart::ShowPileHands(bool show) {
    _bPileHands = show;
    Event<>& pilesChanged = Town().Sites.front()._tutorialAction;
    // Removed first in either case, so showing the hands twice still leaves a single listener.
    pilesChanged.RemoveAll(this);
    if (show) pilesChanged.Add(this, &TutorialPart::CheckNotPickedUpCashHand);
    // Called once by hand, as the piles may hold cash already. After a change to false this call
    // is what hides the hands.
    CheckNotPickedUpCashHand();
}

void TutorialPart::CheckNotPickedUpCashHand() {
    const auto& piles = FirstSite()._notPickedUpCashParent->_cashes;
    for (size_t i = 0; i < piles.size(); ++i) {
        // The piles on show and the saved amounts are matched by index, so both have to keep the
        // same order.
        piles[i]->_tutorialHand->SetActive(_bPileHands && Town().Sites.front().NotPickedUpCashes[i] > 0);
    }
}
