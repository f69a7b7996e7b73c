/*
 * Gives the final popups their shared Close and Quit handlers, and their block once shown.
 */
#include "presentation/account/FinalPopup.h"

#include "engine/core/Application.h"
#include "engine/scene/Binder.h"
#include "presentation/account/FinalPopups.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(MultipleLoginPopup);
REGISTER_COMPONENT(UnreadableSavePopup);

void UIPopups::ShowMultipleLoginPopup() {
    FinalPopups::Show<MultipleLoginPopup>();
}

// An override must call this, as CollisionDataPopup does, or its layout loses both handlers.
void FinalPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND_HANDLER(Close);
    BIND_HANDLER(Quit);
}

void FinalPopup::OnShown() {
    Popup::OnShown();
    SetBlockFlag(true);
}

void FinalPopup::Quit() {
    Application::Instance().Quit();
}
