/*
 * Deletes the town and the account after the player has solved a small sum. OnShown sets the sum,
 * and the input handler compares the typed answer with it. OnClickDeleteAuth then turns both
 * buttons off until DeleteAuth reports back. Success ends in a notice whose button quits the game,
 * and failure tells which steps are done and which are left.
 */
#include "presentation/account/DeleteAuthPopup.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "foundation/text/StrUtil.h"
#include "model/account/DeleteAuth.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(DeleteAuthPopup);

using StrUtil::ToI2;

namespace {

constexpr int SUPPORT_TAB = 1;

// A step without a case, such as AnonymousAccount, takes the last term, so a new step needs a case
// of its own.
const char* TermOf(eDeletionStep step) {
    switch (step) {
        case eDeletionStep::CloudTown: return "DeletionCloudTown";
        case eDeletionStep::Milestones: return "DeletionMilestones";
        case eDeletionStep::Account: return "DeletionAccount";
        case eDeletionStep::DeviceTown: return "DeletionDeviceTown";
        default: return "DeletionAnonymousAccount";
    }
}

}  // namespace

void UIPopups::ShowDeleteAuthPopup() {
    // Over whatever was waiting, or the button that asked for it would seem to do nothing.
    ShowOnce<DeleteAuthPopup>("screens/one-off/delete-auth.xml", {}, true);
}

void DeleteAuthPopup::Bind(Binder& bind) {
    OneOffPopup::Bind(bind);
    BIND(input_answer, btn_deleteAuth, btn_cancel, txt_description2);
    BIND_HANDLER(OnChangeValueInputField);
    BIND_HANDLER(OnClickDeleteAuth);
    BIND_HANDLER(OnClickCancel);
}

void DeleteAuthPopup::OnShown() {
    OneOffPopup::OnShown();
    // Paired with OnHidden, which lifts the block again.
    SetBlockFlag(true);
    const int ran1 = Random::Range(1, 10);
    const int ran2 = Random::Range(1, 10);
    // Drawn anew at each showing: 3 and 4 make the expected answer 7.
    _correctanswer = ran1 + ran2;
    txt_description2->SetText(fmt::format("{}\n{},\n{} + {} = <color=red>?</color>", ToI2("DeleteAuthPopupDes2"),
                                          ToI2("DeleteAuthPopupDes3"), ran1, ran2));
}

void DeleteAuthPopup::OnHidden() {
    SetBlockFlag(false);
    OneOffPopup::OnHidden();
}

void DeleteAuthPopup::OnChangeValueInputField() {
    const std::string& answer = input_answer->GetText();
    // Text that is no number parses to an empty optional, which equals no sum. With 7 expected, "
    // 7 " passes, while "8" and "x" do not.
    if (!answer.empty()) btn_deleteAuth->SetInteractable(!_bBusy && ParseNumber<int>(Trim(answer)) == _correctanswer);
}

void DeleteAuthPopup::OnClickDeleteAuth() {
    // Comes before the call, so that a failure reported at once is not followed by a busy state
    // that nothing would end.
    SetBusy(true);
    // Nothing can close the popup while it is busy.
    DeleteAuth([this] { OnDeleted(); }, [this] { OnFailed(); });
}

// Opens the option popup itself, without counting on one still being underneath.
void DeleteAuthPopup::OnClickCancel() {
    Close();
    UIPopups::ShowOptionPopup(SUPPORT_TAB);
}

void DeleteAuthPopup::OnDeleted() {
    Close();
    UIPopups::ShowConfirmPopup(ToI2("DeleteAuthPopupDes4"), [] { Application::Instance().Quit(); });
    // There is no town left to go back to.
    PopupMgr::Instance().SetIsPossibleRemoveFlag(false);
}

void DeleteAuthPopup::OnFailed() {
    const AccountDeletion& deletion = AccountDeletion::Instance();
    // Turns both buttons on again, so it has to come before the cancel button is turned off for a
    // lost device town.
    SetBusy(false);
    // With the device's town gone there is nothing to go back to, only another try.
    if (deletion.IsDone(eDeletionStep::DeviceTown)) btn_cancel->SetInteractable(false);
    // Nothing has been deleted yet, so a plain failure notice does and no lists are needed.
    if (!deletion.HasBegun()) return UIPopups::ShowConfirmPopup(ToI2("DeleteAuthFailed"));

    std::vector<std::string> done;
    std::vector<std::string> left;
    for (const eDeletionStep step : DELETION_STEPS) {
        // Whether this device keeps such an account is only known once that step is reached.
        if (step == eDeletionStep::AnonymousAccount && !deletion.IsDone(eDeletionStep::DeviceTown)) continue;
        // A step that does not apply to this account appears in neither list.
        if (!deletion.Applies(step)) continue;
        (deletion.IsDone(step) ? done : left).push_back(ToI2(TermOf(step)));
    }
    // Keeps the sentence from having a gap where the finished steps belong.
    if (done.empty()) done.push_back(ToI2("DeletionNothingYet"));
    const auto list = [](const std::vector<std::string>& items) { return fmt::format("{}", fmt::join(items, ", ")); };
    // With CloudTown done and Account and DeviceTown left, the first term goes to ToI2 and the
    // other two, joined by a comma, replace the "#".
    UIPopups::ShowConfirmPopup(Replace(ToI2("DeleteAuthPartly", list(done)), "#", list(left)));
}

// The input handler reads _bBusy too, so typing during a deletion cannot turn the delete button on
// again.
void DeleteAuthPopup::SetBusy(bool busy) {
    _bBusy = busy;
    btn_deleteAuth->SetInteractable(!busy);
    btn_cancel->SetInteractable(!busy);
}
