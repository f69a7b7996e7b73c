/*
 * Decides whether a requested popup opens now or waits. Existing popups go onto PopupMgr's stack
 * and those built from a layout go under trs_popups, each sort with a queue of its own.
 * CheckWaitingPopup opens at most one waiting request once the screen is free; it runs when the
 * stack empties, a one-off popup hides or the screen capture closes.
 */
#include "presentation/popups/UIPopups.h"

#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/links/CaptureLink.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/RemovePopupEvent.h"
#include "presentation/popups/TimerClose.h"

REGISTER_COMPONENT(UIPopups);

namespace {

template <class T>
T TakeOldest(std::deque<T>& queue) {
    // The request leaves the queue before it runs, so a nested check cannot take it again.
    T oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

}  // namespace

void UIPopups::Bind(Binder& bind) {
    BIND(trs_popups, _imgBlindPrefab, _timerClose);
}

void UIPopups::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("no layout in screens/popups is a " + TypeName(type));
}

void UIPopups::Init() {
    PopupMgr::Instance().OnCleanPopupEvent.Add(this, &UIPopups::CheckWaitingPopup);
    if (CaptureLink* capture = CaptureLink::Find())
        capture->OnCloseScreenCapture.Add(this, &UIPopups::CheckWaitingPopup);
}

bool UIPopups::IsShowablePopup() const {
    return PopupMgr::Instance().IsStackClean() && IsOneOffPopupEmpty() && !ConversationLink::IsRunning() &&
           !MiniGameLink::IsPlaying() && !CaptureLink::IsOpen();
}

void UIPopups::AddPopup(Popup& popup, Action func, bool overlap) {
    // While blocked, the request is dropped, not queued, and func is not run.
    if (_bShowPopupBlock) return;
    if (overlap || IsShowablePopup()) {
        PopupMgr::Instance().AddPopup(popup);
        Invoke(std::move(func));
    } else {
        _popupWaitingList.push_back({&popup, std::move(func)});
    }
}

void UIPopups::CreatePopup(std::string layout, SetUp<Node> popupEvent, bool overlap) {
    // An overlap skips the wait for a free screen but not the tutorial: until that is clear, the
    // request is queued either way.
    if (DataMgr::Instance().InGame->IsTutorialClear() && (overlap || IsShowablePopup())) {
        Node& popup = Instantiate(layout, *trs_popups);
        _curOneOffPopup = &popup;
        popup.SetActive(true);
        popupEvent(popup);
    } else {
        _createPopupWaitList.emplace_back([this, layout = std::move(layout), popupEvent = std::move(popupEvent)] {
            // Passes true because CheckWaitingPopup has already made sure that the screen is free.
            CreatePopup(layout, popupEvent, true);
        });
    }
}

void UIPopups::CheckWaitingPopup() {
    // One that is still on screen keeps its place: nothing may open unseen, or over it.
    if (_curOneOffPopup && !_curOneOffPopup->IsActiveSelf()) _curOneOffPopup = nullptr;
    if (!IsShowablePopup()) return;
    // Layout requests go first; during the tutorial they stay queued and the other list is served.
    if (!_createPopupWaitList.empty() && DataMgr::Instance().InGame->IsTutorialClear()) {
        TakeOldest(_createPopupWaitList)();
    } else if (!_popupWaitingList.empty()) {
        const ShowUIInfo request = TakeOldest(_popupWaitingList);
        PopupMgr::Instance().AddPopup(*request.Target);
        Invoke(request.Func);
    }
}

RemovePopupEvent& UIPopups::MakeBlind(Node& parent) const {
    auto& blind = _imgBlindPrefab->Spawn<RemovePopupEvent>(parent);
    // As the first child, the blind lies behind the popup's own content.
    blind.GetNode().MoveToFirst();
    return blind;
}

void UIPopups::ShowTimerClose(const Popup& owner) {
    _timerClose->InitTime(owner);
}

void UIPopups::CloseTimerClose(const Popup& owner) {
    _timerClose->Close(owner);
}
