/*
 * Hides the HUD's buttons and supplies a blind when a popup is shown, restores the buttons when it
 * goes, and sends closing through PopupMgr.
 */
#include "presentation/popups/Popup.h"

#include "engine/scene/Binder.h"
#include "presentation/hud/UIMain.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/RemovePopupEvent.h"
#include "presentation/popups/UIPopups.h"

void Popup::Bind(Binder& bind) {
    BIND_HANDLER(RemovePopup);
}

void Popup::RemovePopup() {
    PopupMgr::Instance().RemovePopup();
}

void Popup::SetBlockFlag(bool on) {
    _blind->SetBlockFlag(on);
}

void Popup::OnShown() {
    _wasActiveOffBottomBtn = UIMain::Instance().HideMainBtn();
    // Made on the first showing and reused after that; SetBlockFlag needs it to exist.
    if (!_blind) _blind = &UIPopups::Instance().MakeBlind(GetNode());
}

void Popup::OnHidden() {
    if (_wasActiveOffBottomBtn) UIMain::Instance().RestoreMainBtn();
    if (UnblocksWhenHidden()) SetBlockFlag(false);
}

void Popup::CloseSelf() {
    PopupMgr& popups = PopupMgr::Instance();
    // Null asks for the top, and only that form can raise the clean event.
    popups.RemovePopup(popups.IsPeek() == this ? nullptr : this);
}
