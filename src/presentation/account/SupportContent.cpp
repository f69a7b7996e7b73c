/*
 * Runs the support page: the account in use, sign-in, cloud save, mail, legal pages and the way to
 * deletion. OnEnable brings the page up to date whenever it is enabled. Sign-in and cloud save
 * answer later through callbacks that hold this page, and each undoes its own waiting state on
 * success and failure alike: _bLinking for the one, the saving text for the other.
 */
#include "presentation/account/SupportContent.h"

#include "engine/render/Display.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/Terms.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudSync.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/GamesSignIn.h"
#include "platform/device/Device.h"
#include "platform/device/PercentEncode.h"
#include "platform/settings/Settings.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(SupportContent);

using StrUtil::ToI2;

namespace {

/// Nothing for an account that has not signed in.
std::optional<std::string> LoginName(eAuthType type) {
    switch (type) {
        case eAuthType::Anonymous: return ToI2("Anonymous");
        case eAuthType::Email: return "Email";
        case eAuthType::Google: return ToI2("Google");
        case eAuthType::GameCenter: return ToI2("Game Center");
        default: return std::nullopt;
    }
}

// Plain text with line breaks; OnClickSendMail encodes it as a whole before it goes into the
// address.
std::string SupportMailBody() {
    const Device& device = Device::Instance();
    const Vec2 screen = Display::Instance().Size;
    return fmt::format(
        "- Version : {}\n- Device Model : {}\n- OS : {}\n- Language : {}\n- DeviceLanguage : {}\n- UserID : {}\n"
        "- Resolution size : {}, {}\n\n",
        Device::APP_VERSION, device.Model(), device.OperatingSystem(), Terms::Instance().Language, Device::Language(),
        DataMgr::Instance().Auth->UserID, screen.x, screen.y);
}

// Without an address of its own, the game's notice says what it keeps.
void OpenPage(const std::string& address) {
    address.empty() ? UIPopups::ShowNoticePopup() : Device::Instance().OpenAddress(address);
}

}  // namespace

void SupportContent::Bind(Binder& bind) {
    BIND(_googleObjs, _cloudSaveObjs, btn_cloudSave, txt_saving, txt_currentLogin, txt_userID);
    BIND_HANDLER(OnClickCopyUserID);
    BIND_HANDLER(OnClickLogin);
    BIND_HANDLER(OnClickCloudSave);
    BIND_HANDLER(OnClickSendMail);
    BIND_HANDLER(OnClickTermsOfUse);
    BIND_HANDLER(OnClickPrivacy);
    BIND_HANDLER(OnClickDeleteData);
    BIND(btn_sendMail);
}

void SupportContent::OnEnable() {
    // A mail with nobody to go to helps no one.
    btn_sendMail->SetActive(!Settings::Instance().SupportMail.empty());
    UpdateUI();
    SetSaving(false);
}

void SupportContent::UpdateUI() {
    const AccountMgr& account = AccountMgr::Instance();
    txt_userID->SetText(ToI2("UserID") + " : " + AccountMgr::UserID());
    // With no name for the account type, the label keeps the text it had.
    if (const auto name = LoginName(account.AuthType))
        txt_currentLogin->SetText(ToI2("@CurrentLogin", StrUtil::GetColorStr("#EA5A00", *name)));
    // Only an anonymous account is offered the sign-in. Every other type gets the cloud save
    // instead, so the two groups are never shown together.
    const bool anonymous = account.AuthType == eAuthType::Anonymous;
    _googleObjs->SetActive(anonymous);
    _cloudSaveObjs->SetActive(!anonymous);
}

// The button gives way to the text while a save runs, so it cannot start a second one.
void SupportContent::SetSaving(bool saving) {
    btn_cloudSave->SetActive(!saving);
    txt_saving->SetActive(saving);
}

void SupportContent::OnClickCopyUserID() {
    UIMessages::ShowDefaultMessage(ToI2("CopyUserID"));
    Device::Instance().SetClipboard(AccountMgr::UserID());
}

// The page lasts as long as the town does, so the answers to this and to the cloud save can count on it.
void SupportContent::OnClickLogin() {
    // Drops further presses while a sign-in is pending. Each ending must go through finish, or the
    // button would stay dead.
    if (std::exchange(_bLinking, true)) return;
    // The other two callbacks copy this one, as they may run after this method has returned.
    const Action finish = [this] {
        _bLinking = false;
        UpdateUI();
    };
    // For a link that failed after the games sign-in had succeeded; the refusal below is for a
    // sign-in that did not succeed.
    const Action fail = [finish] {
        finish();
        UIPopups::ShowConfirmPopup(ToI2("ServerConnectFailed"));
    };
    const Action refuse = [finish] {
        finish();
        UIMessages::ShowDefaultMessage(ToI2("NoPlayerAccount"));
    };
    // Linking starts only once the sign-in has succeeded. It then ends in finish or fail, while a
    // refused sign-in skips it.
    GamesSignIn::Instance().Authenticate([=] { AccountMgr::Instance().LinkAccount(finish, fail); }, refuse);
}

void SupportContent::OnClickCloudSave() {
    const auto finish = [this](bool saved) {
        // An account whose deletion has begun is refused by the game itself, not by the server.
        const bool deleting = !saved && Cloud::Instance().IsAbandoned(AccountMgr::UserID());
        // A refusal means that the server was reached; anything else may be the connection.
        const bool refused = !saved && CloudSync::Instance().WasLastSaveRefused();
        // The first match wins: a save that fails during a deletion is reported as such even if
        // the last save was also refused. After a successful save both flags are false.
        UIMessages::ShowDefaultMessage(ToI2(saved      ? "SaveDataToCloud"
                                            : deleting ? "CloudSaveDeleting"
                                            : refused  ? "CloudSaveRefused"
                                                       : "CloudSaveFailed"));
        SetSaving(false);
    };
    // Set before the save starts, so that an answer given at once still leaves the button showing.
    SetSaving(true);
    DataMgr::Instance().FirebaseSave([finish] { finish(true); }, [finish] { finish(false); });
}

void SupportContent::OnClickSendMail() {
    // The subject and the body are encoded separately, since a raw "&" or line break in either
    // would break up the address. The mail address itself goes in as it was set.
    Device::Instance().OpenAddress(fmt::format("mailto:{}?subject={}&body={}", Settings::Instance().SupportMail,
                                               PercentEncode("[ " + ToI2("Brindlemoor") + " - Android ]"),
                                               PercentEncode(SupportMailBody())));
}

void SupportContent::OnClickTermsOfUse() {
    OpenPage(Settings::Instance().TermsUrl);
}

void SupportContent::OnClickPrivacy() {
    OpenPage(Settings::Instance().PrivacyUrl);
}

void SupportContent::OnClickDeleteData() {
    // Comes first, as removing a popup after the next call could take away the one just opened.
    PopupMgr::Instance().RemovePopup();
    UIPopups::ShowDeleteAuthPopup();
}
