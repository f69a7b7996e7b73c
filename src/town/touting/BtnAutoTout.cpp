#include "engine/scene/Binder.h"
#include "presentation/popups/UIPopups.h"

namespace {

/// The HUD's way to the tout desk.
class BtnAutoTout final : public Component {
    void Bind(Binder& bind) override { BIND_HANDLER(OnClickBtn); }
    void OnClickBtn() { UIPopups::ShowAutoToutPopup(); }
};

}  // namespace

REGISTER_COMPONENT(BtnAutoTout);
