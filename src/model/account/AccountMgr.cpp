/*
 * Signs the player in and remembers how, so that the next run can choose the same way. The
 * sign-ins all end in the callback from WhenSignedInAs, which stores the type on success and then
 * runs one of the two events. LinkAccount ties the platform's account to the current player, or
 * switches to that account if the link is refused.
 */
#include "model/account/AccountMgr.h"

#include "engine/core/Log.h"
#include "model/account/CloudSync.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"
#include "platform/cloud/GamesSignIn.h"
#include "platform/settings/Settings.h"
#include "platform/store/PreferenceStore.h"

namespace {

constexpr const char* AUTH_TYPE_KEY = "AuthType";
constexpr int NEVER_SIGNED_IN = -1;
constexpr int ANONYMOUS = 0;
constexpr int WITH_ACCOUNT = 1;

}  // namespace

void AccountMgr::SignIn(const Action& successEvent, const Action& failEvent) {
    // A first run tries the platform's account too; only a stored anonymous sign-in skips it.
    const int last = PreferenceStore::Instance().GetInt(AUTH_TYPE_KEY, NEVER_SIGNED_IN);
    last == NEVER_SIGNED_IN || last == WITH_ACCOUNT ? Login(successEvent, failEvent)
                                                    : AnonymousLogin(successEvent, failEvent);
}

void AccountMgr::Login(const Action& successEvent, const Action& failEvent) {
    // The anonymous way is taken only when the platform's own sign-in fails. If the cloud then
    // turns the credential down, failEvent runs instead. The events are copied into the callbacks,
    // since the references may be gone when the answer comes.
    GamesSignIn::Instance().Authenticate([this, successEvent, failEvent] { FirebaseLogin(successEvent, failEvent); },
                                         [this, successEvent, failEvent] { AnonymousLogin(successEvent, failEvent); });
}

void AccountMgr::FirebaseLogin(Action successEvent, Action failEvent) {
    Cloud::Instance().SignInWithCredential(
        GamesSignIn::Instance().IdToken(),
        WhenSignedInAs(eAuthType::Google, std::move(successEvent), std::move(failEvent)));
}

void AccountMgr::AnonymousLogin(Action successEvent, Action failEvent) {
    Cloud::Instance().SignInAnonymously(
        WhenSignedInAs(eAuthType::Anonymous, std::move(successEvent), std::move(failEvent)));
}

void AccountMgr::EmailLogin(const Action& successEvent, const Action& failEvent) {
    const Settings& settings = Settings::Instance();
    const Action signUp = [this, successEvent, failEvent, &settings] {
        Cloud::Instance().SignUpWithEmail(settings.SharedEmail, settings.SharedPassword,
                                          WhenSignedInAs(eAuthType::Email, successEvent, failEvent));
    };
    // The sign-up stands in as the failure event of the sign-in, so failEvent runs only when both
    // have failed.
    Cloud::Instance().SignInWithEmail(settings.SharedEmail, settings.SharedPassword,
                                      WhenSignedInAs(eAuthType::Email, successEvent, signUp));
}

void AccountMgr::LinkAccount(const Action& successEvent, const Action& failEvent) {
    // Both failing paths also sign out of the games account, so a failed link does not leave the
    // player signed in there.
    const Action fail = [failEvent] {
        GamesSignIn::Instance().SignOut();
        Invoke(failEvent);
    };
    Cloud::Instance().Link(GamesSignIn::Instance().IdToken(), [this, fail, successEvent](const CloudResult& result) {
        if (result.Status == eCloudStatus::Unreachable) return fail();
        // A refusal is taken to mean that the account exists already, so the game signs in to it
        // and lets CloudSync handle the switch.
        if (result.Status == eCloudStatus::Refused) return CompareToNewCredential(successEvent, fail);
        // Must come before the next line, which saves the name of the AuthType that is set here.
        Remember(eAuthType::Google);
        DataMgr::Instance().Auth->AuthType = EnumName(AuthType);
        CloudSync::Instance().KeepDeviceData();
        Invoke(successEvent);
    });
}

void AccountMgr::CompareToNewCredential(const Action& successEvent, Action failEvent) {
    FirebaseLogin([successEvent] { CloudSync::Instance().OnAccountSwitched(successEvent); }, std::move(failEvent));
}

Cloud::Done AccountMgr::WhenSignedInAs(eAuthType type, Action successEvent, Action failEvent) {
    return [this, type, successEvent = std::move(successEvent),
            failEvent = std::move(failEvent)](const CloudResult& result) {
        result.IsOk() ? Remember(type) : Log::Error("The sign-in failed: {}", result.Error);
        // Set on every answer, so a success clears an earlier refusal. Type and flag are both up
        // to date before the event runs and may be read in it.
        _bSignInRefused = result.Status == eCloudStatus::Refused;
        Invoke(result.IsOk() ? successEvent : failEvent);
    };
}

void AccountMgr::Remember(eAuthType type) {
    AuthType = type;
    PreferenceStore& store = PreferenceStore::Instance();
    // Only anonymous or not is stored, so the exact type is not known from this on the next run.
    store.SetInt(AUTH_TYPE_KEY, type == eAuthType::Anonymous ? ANONYMOUS : WITH_ACCOUNT);
    store.Flush();
}
