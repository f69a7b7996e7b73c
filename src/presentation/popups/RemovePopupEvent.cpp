/*
 * Turns taps on the blind into closing calls on PopupMgr, unless this blind is blocked.
 */
#include "presentation/popups/RemovePopupEvent.h"

#include "engine/scene/Binder.h"
#include "presentation/popups/PopupMgr.h"

REGISTER_COMPONENT(RemovePopupEvent);

void RemovePopupEvent::Bind(Binder& bind) {
    BIND_HANDLER(OnClickRemovePopup);
    BIND_HANDLER(OnClickRemoveMiniGamePopup);
}

void RemovePopupEvent::SetBlockFlag(bool on) {
    _bBlockRemove = on;
    // PopupMgr holds one such flag for all blinds, so the last call decides for the back key.
    PopupMgr::Instance().SetPossibleClickBackBtn(!on);
}

void RemovePopupEvent::OnClickRemovePopup() {
    if (!_bBlockRemove) PopupMgr::Instance().RemovePopup();
}

void RemovePopupEvent::OnClickRemoveMiniGamePopup() {
    if (!_bBlockRemove) PopupMgr::Instance().BackOutOfMiniGame();
}
