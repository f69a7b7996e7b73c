/*
 * Saves on the device, then leaves the game. With a network and cloud saves, quitting is left to
 * the callback of the cloud save; otherwise it follows after a second.
 */
#include "engine/core/Application.h"
#include "engine/scene/Binder.h"
#include "foundation/text/StrUtil.h"
#include "model/account/AccountMgr.h"
#include "model/save/DataMgr.h"
#include "platform/device/Device.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/UIPopups.h"

namespace {

constexpr float GOODBYE_SECONDS = 1;

void Quit() {
    Application::Instance().Quit();
}

}  // namespace

/// Asks before leaving, and saves on the way out.
class QuitPopup final : public Popup {
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        BIND_HANDLER(OnClickQuit);
    }

    void OnClickQuit() {
        // Comes before the branch, so that the device has its save whatever becomes of the cloud
        // one.
        DataMgr::Instance().LocalSave();
        if (Device::Instance().IsNetworkReachable() && AccountMgr::Instance().HasCloudSaves()) {
            // When the failure message is shown, Quit is not called here and the popup stays, so
            // the player can try again.
            DataMgr::Instance().FirebaseSave(Quit,
                                             [] { UIMessages::ShowDefaultMessage(StrUtil::ToI2("QuitSaveFailed")); });
        } else {
            After(GOODBYE_SECONDS, Quit);
        }
    }
};

REGISTER_COMPONENT(QuitPopup);

void UIPopups::ShowQuitPopup() {
    Show<QuitPopup>();
}
