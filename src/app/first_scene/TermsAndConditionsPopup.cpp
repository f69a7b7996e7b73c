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
    Node* btn_review{};
    BIND(toggle_privacy, toggle_pushNotice, btn_play, btn_review);
    BIND_HANDLER(OnClickPrivacy);
    BIND_HANDLER(OnClickPrivacyReview);
    BIND_HANDLER(OnClickPlay);
    BIND_HANDLER(OnClickAgreeAndPlay);
    btn_review->SetActive(!Settings::Instance().PrivacyUrl.empty());
}

void TermsAndConditionsPopup::OnClickPrivacy() {
    btn_play->SetInteractable(toggle_privacy->IsOn());
}

void TermsAndConditionsPopup::OnClickPrivacyReview() {
    Device::Instance().OpenAddress(Settings::Instance().PrivacyUrl);
}

void TermsAndConditionsPopup::OnClickPlay() {
    Agree(toggle_pushNotice->IsOn());
}

void TermsAndConditionsPopup::Agree(bool toPushNotices) {
    DataMgr::Instance().Auth->UpdateAgree(true, toPushNotices, [this] {
        SetActive(false);
        LoadScene::Instance().CheckUpdate();
    });
}
