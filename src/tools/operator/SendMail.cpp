/*
 * A click gathers the mail from the form and the path from PostBox, and writes to the cloud only
 * if both exist. Subclasses change the recipient and what follows a success by overriding PostBox
 * and OnSent.
 */
#include "tools/operator/SendMail.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/time/TimeMgr.h"
#include "foundation/util/Util.h"
#include "model/account/CloudPaths.h"
#include "platform/cloud/Cloud.h"
#include "tools/operator/SendMailRewardItem.h"

REGISTER_COMPONENT(SendMail);

void SendMail::Bind(Binder& bind) {
    BIND(txt_result);
    BIND_HANDLER(OnClickSend);
    bind.ByClass(_items);
}

std::optional<std::string> SendMail::PostBox() const {
    return CloudPaths::OFFICIAL_MAIL;
}

void SendMail::OnClickSend() {
    const auto mail = _items->GetItem();
    const auto postBox = PostBox();
    if (!mail || !postBox) return txt_result->SetText("잘못된 데이터");

    txt_result->SetText({});
    const std::string path = *postBox + "/O_" + Util::GetMailKey(TimeMgr::DeviceTime());
    // The component may be gone when the answer comes, hence the handle.
    Cloud::Instance().Set(path, mail->ToJson(), [self = Handle(this)](const CloudResult& result) {
        if (!self) return;
        self->txt_result->SetText(result.IsOk() ? "Success" : "Fail");
        if (result.IsOk()) self->OnSent();
    });
}
