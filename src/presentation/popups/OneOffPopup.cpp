/*
 * On hiding, runs the base clean-up, destroys the node and lets the next waiting popup open.
 */
#include "presentation/popups/OneOffPopup.h"

#include "engine/scene/Binder.h"
#include "presentation/popups/UIPopups.h"

void OneOffPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND_HANDLER(Close);
}

void OneOffPopup::OnHidden() {
    Popup::OnHidden();
    GetNode().Destroy();
    UIPopups::Instance().CheckWaitingPopup();
}
