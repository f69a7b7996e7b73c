#pragma once

#include "engine/scene/Component.h"

class Text;

/// The options' page for the account: signing in, saving to the cloud, asking for help, and deleting it all.
class SupportContent final : public Component {
public:
    void UpdateUI();

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void SetSaving(bool saving);

    void OnClickCopyUserID();
    void OnClickLogin();
    void OnClickCloudSave();
    void OnClickSendMail();
    void OnClickTermsOfUse();
    void OnClickPrivacy();
    void OnClickDeleteData();

    Node* _googleObjs{};
    Node* _cloudSaveObjs{};
    Node* btn_cloudSave{};
    Node* btn_sendMail{};
    Node* txt_saving{};
    Text* txt_currentLogin{};
    Text* txt_userID{};
    bool _bLinking = false;
};
