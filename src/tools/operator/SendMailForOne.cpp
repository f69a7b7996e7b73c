/*
 * Narrows the general mail form to a single recipient. A check looks the typed ID up in the cloud,
 * and its result decides whether PostBox yields a path; without one, the inherited send handler
 * refuses. Editing the ID withdraws the match, so a mail cannot go to an ID that was not looked
 * up.
 */
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "foundation/text/StrUtil.h"
#include "model/account/CloudPaths.h"
#include "platform/cloud/Cloud.h"
#include "tools/operator/SendMail.h"
#include "tools/operator/SendMailRewardItem.h"

namespace {

/// Sends the form's mail to one player, once a check has found that player.
class SendMailForOne final : public SendMail {
    void Bind(Binder& bind) override {
        SendMail::Bind(bind);
        BIND(if_userID, txt_matched);
        BIND_HANDLER(OnClickCheckUserID);
        if_userID->OnChange.Add(this, &SendMailForOne::ClearCheck);
    }

    std::optional<std::string> PostBox() const override {
        return _bMatched ? std::optional(CloudPaths::PersonalMail(if_userID->GetText())) : std::nullopt;
    }

    // The ID and its match stay, so another mail to the same player needs no new check.
    void OnSent() override { _items->Reset(); }

    void ClearCheck() {
        _bMatched = false;
        txt_matched->SetText({});
    }

    void OnClickCheckUserID() {
        ClearCheck();
        const std::string userID = if_userID->GetText();
        // The ID becomes part of a cloud path, so one that is not a single segment is turned down
        // without a request.
        if (!Cloud::IsSegment(userID)) return ShowCheck(CloudResult{});
        Cloud::Instance().Get(CloudPaths::User(userID) + "/Auth", [self = Handle(this), userID](const auto& result) {
            // The field may have been edited while the answer was on its way.
            if (self && self->if_userID->GetText() == userID) self->ShowCheck(result);
        });
    }

    void ShowCheck(const CloudResult& auth) {
        _bMatched = auth.HasValue();
        // Red covers two cases: the cloud answered but holds nothing there, or the request failed.
        txt_matched->SetText(_bMatched ? StrUtil::GetColorStr("blue", "유저 정보있음")
                                       : StrUtil::GetColorStr("red", auth.IsOk() ? "정보 없음" : "실패"));
    }

    TextField* if_userID{};
    Text* txt_matched{};
    bool _bMatched = false;
};

}  // namespace

REGISTER_COMPONENT(SendMailForOne);
