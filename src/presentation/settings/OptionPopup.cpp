/*
 * Opens the settings popup through the shared gate and writes the app's version into it while
 * binding.
 */
#include "presentation/settings/OptionPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "platform/device/Device.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(OptionPopup);

// The index is ignored, so the popup opens the same way whatever is passed.
void UIPopups::ShowOptionPopup(int /*idx*/) {
    Show<OptionPopup>();
}

void OptionPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    Text* txt_version{};
    BIND(txt_version);
    txt_version->SetText(StrUtil::ToI2("@AppVersion", Device::APP_VERSION));
}
