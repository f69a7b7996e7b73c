#pragma once

#include "engine/core/Action.h"
#include "presentation/account/FinalPopup.h"

class Text;

/// Asks which town to keep: the device's or the cloud's.
/// It has its own question and notice, since the shared ones open below it and the tutorial can hold them back.
class CollisionDataPopup final : public FinalPopup {
public:
    void SetInfo(Action notWriteEvent);

private:
    void Bind(Binder& bind) override;
    void OnClickDeviceData() { Ask(true); }
    void OnClickCloudData() { Ask(false); }
    void Ask(bool keepsDevice);
    void OnClickYes();
    void OnClickNo();
    void KeepDeviceData();
    void UseCloudData();

    Text* txt_reason{};
    Text* txt_deviceLastPlayTime{};
    Text* txt_deviceTotalLevel{};
    Text* txt_deviceTotalPlayTime{};
    Text* txt_cloudLastPlayTime{};
    Text* txt_cloudTotalLevel{};
    Text* txt_cloudTotalPlayTime{};
    Node* _question{};
    Text* txt_question{};
    Node* _outcome{};
    Text* txt_outcome{};

    Action _notWriteEvent;
    bool _bKeepsDevice = false;
};
