#include "engine/scene/Binder.h"
#include "platform/settings/Settings.h"
#include "presentation/popups/PopupMgr.h"
#include "tools/debug/DebugTest.h"

namespace {

/// The menu's way to the debug panel, there only with the developer setting.
class BtnDebug final : public Component {
    void Bind(Binder& bind) override { BIND_HANDLER(OnClickDebug); }
    void OnEnable() override { SetActive(Settings::Instance().Developer); }

    void OnClickDebug() {
        PopupMgr::Instance().RemovePopup();
        DebugTest::Instance().SetCanvasActive(true);
    }
};

}  // namespace

REGISTER_COMPONENT(BtnDebug);
