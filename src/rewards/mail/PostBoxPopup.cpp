/*
 * Lists the waiting mail and keeps the rows in step with the mail box's official and personal
 * maps. UpdateData does this by difference: it removes rows whose key is in neither map, then
 * spawns rows for keys without one, and leaves the rest untouched. It runs on showing, on the
 * box's update event, after a single row is received and after receiving all. dic_mails links each
 * key to its row and is emptied when the popup hides.
 */
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "model/mail/PostBoxData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/UIPopups.h"
#include "rewards/RequireNetwork.h"
#include "rewards/mail/PostBoxMail.h"

namespace {

PostBoxData& Box() {
    return *DataMgr::Instance().PostBox;
}

bool IsShowable(const MailItem& mail) {
    // Text that names no asset becomes None and is refused below, as is Max, which parses but only
    // marks the end of the enum.
    const eAsset asset = ParseEnum<eAsset>(mail.AssetType).value_or(eAsset::None);
    if (asset == eAsset::None || asset == eAsset::Max) {
        Log::Debug("Type Error");
        return false;
    }
    // Cash is counted in average fees, and would be worth nothing yet.
    return DataMgr::Instance().InGame->AverageAllSiteFee > 0;
}

/// The waiting mail, a row each. It follows the mail box while it is open.
class PostBoxPopup final : public Popup {
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        BIND(_template, trs_mailParent, _mailEmptyObj, btn_receiveAll, _refreshIcon);
        BIND_HANDLER(OnClickRefresh);
        BIND_HANDLER(OnClickReceiveAll);
    }

    void OnShown() override {
        Popup::OnShown();
        Box().CheckReceiveTime();
        UpdateData();
        // Added after the first fill, so an update raised by CheckReceiveTime does not fill the
        // list twice.
        Box().OnUpdateData.Add(this, &PostBoxPopup::UpdateData);
    }

    void OnHidden() override {
        Popup::OnHidden();
        // Unsubscribed before the rows go, so that an update cannot fill a hidden popup again.
        Box().OnUpdateData.RemoveAll(this);
        RemoveRows([](const std::string&) { return true; });
    }

    void UpdateData() {
        RemoveRows([](const std::string& key) {
            return !Box().OfficialPostBox.contains(key) && !Box().PersonalPostBox.contains(key);
        });
        CreateMailInfo(Box().OfficialPostBox);
        CreateMailInfo(Box().PersonalPostBox);
        // Goes by rows, not by mail: if no waiting mail is showable, the button is off and the
        // empty note appears.
        btn_receiveAll->SetInteractable(!dic_mails.empty());
        _mailEmptyObj->SetActive(dic_mails.empty());
    }

    void CreateMailInfo(const PostBoxData::Mails& mails) {
        for (const auto& [key, mail] : mails) {
            // A key found in both maps gets one row, from the official one. Refused mail is tested
            // again at every update, so it can appear once the average fee is above zero.
            if (dic_mails.contains(key) || !IsShowable(mail)) continue;
            auto& row = _template->Spawn<PostBoxMail>(*trs_mailParent);
            row.SetInfo(key, mail);
            row.OnReceived.Add(this, &PostBoxPopup::UpdateData);
            dic_mails[key] = &row.GetNode();
        }
    }

    // Takes a plain function pointer, so a test cannot capture anything and has to reach the mail
    // box through Box().
    void RemoveRows(bool (*isGone)(const std::string& key)) {
        std::erase_if(dic_mails, [isGone](const auto& row) {
            if (!isGone(row.first)) return false;
            row.second->Destroy();
            return true;
        });
    }

    void OnClickReceiveAll() {
        Box().ReceiveAllMail();
        UpdateData();
    }

    void OnClickRefresh() {
        // The icon doubles as the busy mark, so a second press during a refresh does nothing.
        if (!RequireNetwork() || _refreshIcon->IsActiveSelf()) return;
        _refreshIcon->SetActive(true);
        Box().CheckReceiveTime();
        // Holds a Handle rather than the bare pointer, because the load may end after the icon is
        // gone.
        const auto done = [icon = Handle(_refreshIcon)] {
            if (icon) icon->SetActive(false);
        };
        Box().LoadAllPostBoxMail(done, done);
    }

    Prefab* _template{};
    Node* trs_mailParent{};
    Node* _mailEmptyObj{};
    Button* btn_receiveAll{};
    /// Shown exactly while a refresh is under way.
    Node* _refreshIcon{};
    std::map<std::string, Node*> dic_mails;
};

}  // namespace

REGISTER_COMPONENT(PostBoxPopup);

void UIPopups::ShowPostBoxPopup() {
    Show<PostBoxPopup>();
}
