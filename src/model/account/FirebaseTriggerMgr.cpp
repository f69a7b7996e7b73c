/*
 * Keeps the cloud listeners in step with the signed-in account, and turns what they report into
 * events, mail loads and a save pause. Init drops the old listeners and attaches those that fit
 * the account, and CloudSync's OnAccountChanged runs it again after a switch or once the device id
 * is written.
 */
#include "model/account/FirebaseTriggerMgr.h"

#include "engine/core/Log.h"
#include "foundation/util/Util.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudPaths.h"
#include "model/account/CloudSync.h"
#include "model/mail/PostBoxData.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"

void FirebaseTriggerMgr::Init() {
    CloudSync& sync = CloudSync::Instance();
    // Init is its own handler and runs repeatedly, so it must not be added a second time.
    sync.OnAccountChanged.AddOnce(this, &FirebaseTriggerMgr::Init);

    const std::string& userID = AccountMgr::UserID();
    Cloud::Instance().StopListening();
    Listen(CloudPaths::FORCE_VERSION, &FirebaseTriggerMgr::CheckAppVersion);
    Listen(CloudPaths::OFFICIAL_MAIL, &FirebaseTriggerMgr::ReceiveOfficialMail);
    // Played signed out: nothing in the cloud is the player's.
    if (userID.empty()) return;
    Listen(CloudPaths::PersonalMail(userID), &FirebaseTriggerMgr::ReceivePersonalMail);
    // Until this device has written its id, the one there is an earlier device's, not a later one's.
    if (sync.OwnsAccount()) Listen(CloudPaths::DeviceID(userID), &FirebaseTriggerMgr::CheckMultipleLogin);
}

void FirebaseTriggerMgr::Listen(const std::string& path, void (FirebaseTriggerMgr::*handler)(const CloudResult&)) {
    Cloud::Instance().Listen(path, [this, path, handler](const CloudResult& result) {
        result.IsOk() ? (this->*handler)(result) : Log::Error("Cannot listen to {}: {}", path, result.Error);
    });
}

void FirebaseTriggerMgr::CheckAppVersion(const CloudResult& version) {
    const std::string& running = DataMgr::Instance().Auth->LastPlayVersion;
    // The exchange comes last, so that only a version that demands an update uses up the single
    // notice.
    if (!Util::GetVersionNeedUpdate(running, version.Text()) || std::exchange(_bUpdateRequired, true)) return;
    OnUpdateRequired.Raise(running, version.Text());
}

void FirebaseTriggerMgr::ReceiveOfficialMail(const CloudResult&) {
    DataMgr::Instance().PostBox->LoadOfficialPostBoxMail();
}

void FirebaseTriggerMgr::ReceivePersonalMail(const CloudResult&) {
    DataMgr::Instance().PostBox->LoadPersonalPostBoxMail();
}

void FirebaseTriggerMgr::CheckMultipleLogin(const CloudResult& deviceID) {
    DataMgr& data = DataMgr::Instance();
    // An empty value or this device's own id, as its own write reports back, leaves the flag
    // untouched.
    if (!deviceID.HasValue() || deviceID.Text() == data.Auth->DeviceID || std::exchange(_bSecondDevice, true)) return;
    data.LocalSave();
    data.SetSavePause(eSavePause::SecondDevice, true);
    OnSecondDevice.Raise();
}
