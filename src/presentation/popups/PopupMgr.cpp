/*
 * Keeps separate stacks for popups and mini-game popups: opening pushes and activates, closing
 * erases and deactivates. Emptying the popup stack from its top raises the clean event, on which
 * UIPopups opens what waits. While the flags allow it, a press of the back key acts on one thing
 * only, chosen in a fixed order of priority.
 */
#include "presentation/popups/PopupMgr.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "presentation/links/CaptureLink.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/MiniGamePopup.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(PopupMgr);

namespace {

/// Closes the target, or else the top, and says whether there was one to close.
template <class T>
bool Close(std::vector<T*>& stack, T* target) {
    if (!target && !stack.empty()) target = stack.back();
    // An empty stack leaves the target null, and erase then finds nothing. The entry goes before
    // the deactivation, so whatever hiding sets off already sees the shorter stack.
    if (std::erase(stack, target) == 0) return false;
    target->SetActive(false);
    return true;
}

}  // namespace

bool PopupMgr::IsContains(const Popup& popup) const {
    return std::ranges::count(_popups, &popup) > 0;
}

void PopupMgr::AddPopup(Popup& popup) {
    if (IsContains(popup)) return;
    // Asked before the push, while the stack can still be empty.
    if (IsStackClean()) OnAddFirstPopupEvent.Raise();
    _popups.push_back(&popup);
    popup.GetNode().MoveToLast();
    popup.SetActive(true);
}

void PopupMgr::AddPopup(MiniGamePopup& popup) {
    if (std::ranges::count(_miniGamePopups, &popup) > 0) return;
    _miniGamePopups.push_back(&popup);
    popup.SetActive(true);
}

void PopupMgr::RemovePopup(Popup* target) {
    // Close gets a copy of the pointer, so target is still null here when the top was asked for.
    if (IsPossibleRemovePopup && Close(_popups, target) && !target && IsStackClean()) OnCleanPopupEvent.Raise();
}

void PopupMgr::RemoveMiniGamePopup(MiniGamePopup* target) {
    if (IsPossibleRemovePopup) Close(_miniGamePopups, target);
}

void PopupMgr::PopupClean() {
    // A copy, because closing changes _popups and the clean event may add to it. With A, B and C
    // open, C, B and A each go as the top, and only A's closing raises the event.
    const std::vector<Popup*> open = _popups;
    for (Popup* popup : std::views::reverse(open)) RemovePopup(popup == IsPeek() ? nullptr : popup);
}

void PopupMgr::BackOutOfMiniGame() {
    if (!IsMiniGameStackClean()) {
        RemoveMiniGamePopup();
    } else if (MiniGameLink::IsPlaying()) {
        MiniGameLink::Instance().CloseMiniGame();
    }
}

void PopupMgr::Update() {
    const bool listens = IsPossibleClickBackBtn && IsPossibleRemovePopup && !IsOnTutorial && !_bCovered;
    if (listens && Input::Instance().WasBackPressed()) OnBackKey();
}

void PopupMgr::OnBackKey() {
    if (ConversationLink::IsShowing()) {
        ConversationLink::Instance().OnClickEnd();
    } else if (!IsStackClean()) {
        // A dialog over a mini-game goes before the game does.
        RemovePopup();
    } else if (MiniGameLink::IsPlaying()) {
        BackOutOfMiniGame();
    } else if (CaptureLink::IsOpen()) {
        CaptureLink::Instance().OnClickClose();
    } else {
        UIPopups::ShowQuitPopup();
    }
}
