/*
 * Keeps the settings page in step with what is stored. Enabling the page reads the frame rate and
 * the push consent into its widgets, and a change by the player is stored first and shown after.
 */
#include "presentation/settings/OptionContent.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"
#include "presentation/messages/UIMessages.h"

REGISTER_COMPONENT(OptionContent);

void OptionContent::Bind(Binder& bind) {
    BIND(btn_frames, _chosenMarks, toggle_pushNotice);
    BIND_HANDLER(OnClickFrame);
    BIND_HANDLER(OnChangePushNotice);
}

void OptionContent::OnEnable() {
    UpdateFrameUI();
    toggle_pushNotice->SetOn(DataMgr::Instance().Auth->IsAgreePushNotice);
}

// Each change is confirmed with its date, and goes to the cloud too, so that its copy does not give the consent back.
void OptionContent::OnChangePushNotice() {
    const bool agree = toggle_pushNotice->IsOn();
    DataMgr& data = DataMgr::Instance();
    // The answer is set before BothSave, so that both copies hold the new one.
    data.Auth->SetPushNotice(agree);
    data.BothSave();
    const std::string day = StrUtil::DayText(TimeMgr::Now());
    UIMessages::ShowDefaultMessage(agree ? StrUtil::ToI2("PushNoticeAgreed@", day)
                                         : StrUtil::ToI2("PushNoticeWithdrawn@", day));
}

void OptionContent::OnClickFrame(int frame) {
    FrameRate::SetFrame(frame);
    UpdateFrameUI();
}

void OptionContent::UpdateFrameUI() {
    for (size_t i = 0; i < btn_frames.size(); ++i) {
        // The chosen rate's button is the one that cannot be pressed. The buttons and the marks
        // share the index of FrameRate::CHOICES, so the layout must list both in that order.
        const bool chosen = FrameRate::CHOICES[i] == FrameRate::Stored();
        btn_frames[i]->SetInteractable(!chosen);
        _chosenMarks[i]->SetActive(chosen);
    }
}
