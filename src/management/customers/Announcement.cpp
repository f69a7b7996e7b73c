/*
 * Presents a newcomer in a popup: a subclass calls Introduce with a key that selects the character
 * picture, name and description. Showing it plays a sound and may start a closing countdown, which
 * hiding it cancels.
 */
#include "management/customers/Announcement.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "presentation/camera/CharacterCamera.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"

void Announcement::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(btn_confirm, img_icon, txt_name, txt_description);
    BIND_HANDLER(OnClickInformation);
}

void Announcement::Introduce(const std::string& key) {
    img_icon->ShowCharacter(key);
    txt_name->SetText(StrUtil::ToI2(key));
    // The description's text key is the name's key plus "_Description".
    txt_description->SetText(StrUtil::ToI2(key + "_Description"));
}

void Announcement::OnShown() {
    Popup::OnShown();
    SetBlockFlag(true);
    SoundMgr::Instance().PlayUISFX(eUISFX::NewCharacter);
    // Until the tutorial is cleared there is no countdown, so the popup waits for its buttons.
    if (DataMgr::Instance().InGame->IsTutorialClear()) UIPopups::Instance().ShowTimerClose(*this);
}

void Announcement::OnHidden() {
    Popup::OnHidden();
    // Called even if no countdown was started.
    UIPopups::Instance().CloseTimerClose(*this);
}
