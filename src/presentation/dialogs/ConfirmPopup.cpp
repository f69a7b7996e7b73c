/*
 * Shows a message with one button over what is already open. The text and the action are handed to
 * the popup through SetInfo, and the click runs the action first and removes the popup after it.
 */
#include "presentation/dialogs/ConfirmPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(ConfirmPopup);

void UIPopups::ShowConfirmPopup(std::string description, Action confirm) {
    // The lambda holds its own copies of both arguments.
    ShowOver<ConfirmPopup>([=](auto& popup) { popup.SetInfo(description, confirm); });
}

void ConfirmPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(txt_description);
    BIND_HANDLER(OnClickConfirm);
}

void ConfirmPopup::SetInfo(std::string description, Action confirm) {
    txt_description->SetText(std::move(description));
    _confirmEvent = std::move(confirm);
}

void ConfirmPopup::OnClickConfirm() {
    Invoke(_confirmEvent);
    RemovePopup();
}
