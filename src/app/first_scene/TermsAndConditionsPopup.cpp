/*
 * Turns the popup's toggles and buttons into a stored agreement, then hands control back to
 * LoadScene. Both play handlers end in Agree, which gives the push notice choice to Auth; the
 * popup hides and the version check starts in the callback. The privacy toggle gates OnClickPlay,
 * while OnClickAgreeAndPlay needs neither toggle.
 */
#include "app/first_scene/TermsAndConditionsPopup.h"

#include "app/first_scene/LoadScene.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"
#include "platform/device/Device.h"
#include "platform/settings/Settings.h"

REGISTER_COMPONENT(TermsAndConditionsPopup);

void TermsAndConditionsPopup::Bind(Binder& bind) {
    BIND(toggle_privacy, toggle_pushNotice, btn_play);
    BIND_HANDLER(OnClickPrivacy);
    BIND_HANDLER(OnClickPrivacyReview);
    BIND_HANDLER(OnClickPlay);
    BIND_HANDLER(OnClickAgreeAndPlay);
}

void TermsAndConditionsPopup::OnClickPrivacy() {
    btn_play->SetInteractable(toggle_privacy->IsOn());
}

void TermsAndConditionsPopup::OnClickPrivacyReview() {
    const std::string& address = Settings::Instance().PrivacyUrl;
    address.empty() ? LoadScene::Instance().ShowNotice() : Device::Instance().OpenAddress(address);
}

void TermsAndConditionsPopup::OnClickPlay() {
    // Holds even if the button was never disabled, since OnClickPrivacy runs on a click.
    if (!toggle_privacy->IsOn()) return;
    Agree(toggle_pushNotice->IsOn());
}

void TermsAndConditionsPopup::Agree(bool toPushNotices) {
    DataMgr::Instance().Auth->UpdateAgree(true, toPushNotices, [this] {
        SetActive(false);
        LoadScene::Instance().CheckUpdate();
    });
}
