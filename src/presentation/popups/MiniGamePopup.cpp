/*
 * Lets a layout handler close the top mini-game popup by way of PopupMgr's separate stack.
 */
#include "presentation/popups/MiniGamePopup.h"

#include "engine/scene/Binder.h"
#include "presentation/popups/PopupMgr.h"

void MiniGamePopup::Bind(Binder& bind) {
    BIND_HANDLER(RemovePopup);
}

void MiniGamePopup::RemovePopup() {
    PopupMgr::Instance().RemoveMiniGamePopup();
}
