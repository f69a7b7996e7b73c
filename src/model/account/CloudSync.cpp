/*
 * Decides whether the device's town or the cloud's holds, and sends town saves to the cloud only
 * once that is settled. `_state` carries the decision: a read sets Read or Unread, and
 * KeepDeviceData sets Settled, which FirebaseSave requires. CompareCloudData must come before the
 * records load, since it may replace them in the preference store, and Reconcile after, since it
 * compares play times. The doubt mark and the settled account's id are kept in that store too.
 */
#include "model/account/CloudSync.h"

#include "engine/core/Log.h"
#include "foundation/analytics/FBAnalytics.h"
#include "foundation/time/TimeMgr.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudPaths.h"
#include "model/account/DeleteAuth.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"
#include "platform/store/PreferenceStore.h"

namespace {

constexpr double SECONDS_BETWEEN_READS = 30;
constexpr double MINUTES_AHEAD_TO_ASK = 1;

/// Stored while the device's town may not be the account's, so that the player is asked whatever the play times say,
/// even after a restart.
constexpr const char* IN_DOUBT_KEY = "TownInDoubt";
/// The account with which the device's town was last settled.
constexpr const char* ACCOUNT_KEY = "TownAccount";

void DoubtDeviceData() {
    PreferenceStore::Instance().SetInt(IN_DOUBT_KEY, 1);
    PreferenceStore::Instance().Flush();
}

void TrustDeviceData() {
    PreferenceStore::Instance().DeleteKey(IN_DOUBT_KEY);
    PreferenceStore::Instance().SetString(ACCOUNT_KEY, AccountMgr::UserID());
}

// The current id is also the default, so a device that has never settled a town is not in doubt
// for lack of a stored account.
bool IsDeviceDataInDoubt() {
    const PreferenceStore& store = PreferenceStore::Instance();
    const std::string& userID = AccountMgr::UserID();
    return store.HasKey(IN_DOUBT_KEY) || store.GetString(ACCOUNT_KEY, userID) != userID;
}

}  // namespace

void CloudSync::Init() {
    DataMgr& data = DataMgr::Instance();
    data.OnCloudSaveWanted.AddOnce(this, &CloudSync::FirebaseSave);
    data.OnMilestone.AddOnce(this, &CloudSync::WriteHighUserInfo);
    FBAnalytics::Instance().OnSend.AddOnce(&Cloud::Instance(), &Cloud::LogEvent);
    AccountDeletion::RestoreAbandoned(PreferenceStore::Instance().GetString(ACCOUNT_KEY));
}

void CloudSync::LoadOnlyVersionData(Action onComplete) {
    Cloud::Instance().Get(CloudPaths::FORCE_VERSION,
                          [this, onComplete = std::move(onComplete)](const CloudResult& version) {
                              if (!version.IsOk()) Log::Warning("Load Cloud Data Error1: {}", version.Error);
                              if (version.HasValue()) ForceVersion = version.Text();
                              Invoke(onComplete);
                          });
}

void CloudSync::LoadCloudData(Action onComplete) {
    // Nothing waits for the version here: `onComplete` follows the player's document alone.
    LoadOnlyVersionData({});
    Cloud::Instance().Get(CloudPaths::User(AccountMgr::UserID()),
                          [this, onComplete = std::move(onComplete)](const CloudResult& document) {
                              if (!document.IsOk()) Log::Warning("Load Cloud Data Error2: {}", document.Error);
                              // A document that is read without error but holds no town still
                              // counts as Read, with `CloudData` empty. A new read also takes back
                              // Settled, so cloud saves fail until Reconcile has run again.
                              _state = document.IsOk() ? eState::Read : eState::Unread;
                              CloudData = UserData::Parse(document.Json);
                              Invoke(onComplete);
                          });
}

void CloudSync::CompareCloudData(const Action& onComplete) {
    if (!AccountMgr::Instance().HasCloudSaves()) return LoadOnlyVersionData(onComplete);
    LoadCloudData([this, onComplete] {
        AuthData& auth = *DataMgr::Instance().Auth;
        // The records have not loaded yet, so the stored key has to tell whether there is a town.
        const bool hasTown = PreferenceStore::Instance().HasKey(auth.Key);
        // The account may hold a town that could not be read, while this device starts a new one.
        // The mark makes IsChoiceNeeded ask once a later read finds it.
        if (_state == eState::Unread && !hasTown) DoubtDeviceData();
        if (CloudData) {
            const bool isForced = CloudData->IsForcibleLoadFBData;
            if (isForced || !hasTown) {
                Log::Info("{}", isForced ? "Forcible Load FB Data" : "LocalData = null, Load FB Data");
                WriteFirebaseData();
                // Cleared in memory, or IsChoiceNeeded would ask about the town that has just been
                // taken.
                CloudData->IsForcibleLoadFBData = false;
            } else {
                UpdateDeviceID();
            }
            auth.UpdateAgree(CloudData->IsAgreeTermsAndCondition, false, {});
            auth.TakePushNoticeOf(CloudData->IsAgreePushNotice, CloudData->PushNoticeChangeTime);
        }
        Invoke(onComplete);
    });
}

void CloudSync::Reconcile(const Action& proceed) {
    DataMgr& data = DataMgr::Instance();
    if (!data.UnreadableRecords.empty()) DoubtDeviceData();
    if (_state == eState::Read && IsChoiceNeeded()) {
        data.SetSavePause(eSavePause::DeviceOrCloud, true);
        return OnChoiceNeeded.Raise(proceed);
    }
    if (_state == eState::Read) {
        KeepDeviceData();
    } else if (AccountMgr::Instance().HasCloudSaves()) {
        Run(RetryReading());
    }
    Invoke(proceed);
}

// Reconcile starts this again when the read fails, so the tries go on every 30 seconds until one
// succeeds or the records are sealed. The empty action is passed because `proceed` has already
// run.
Routine CloudSync::RetryReading() {
    co_await Seconds(SECONDS_BETWEEN_READS);
    if (!DataMgr::Instance().Auth->IsSealed) LoadCloudData([this] { Reconcile({}); });
}

bool CloudSync::IsChoiceNeeded() const {
    if (!CloudData) return false;
    // With 125 minutes in the cloud and 120 here, `ahead` is 5 and the player is asked. At exactly
    // 1, or below zero when the device leads, only the two flags can ask.
    const TimeSpan ahead = CloudData->TotalPlayTime - DataMgr::Instance().Auth->TotalPlayTime;
    return ahead.TotalMinutes() > MINUTES_AHEAD_TO_ASK || CloudData->IsForcibleLoadFBData || IsDeviceDataInDoubt();
}

void CloudSync::OnAccountSwitched(Action proceed) {
    DataMgr& data = DataMgr::Instance();
    data.LocalSave();
    data.SetSavePause(eSavePause::Linking, true);
    // Marked before the read starts, so that a run that ends before the answer still leads to the
    // question next time.
    DoubtDeviceData();
    OnAccountChanged.Raise();
    LoadCloudData([this, &data, proceed = std::move(proceed)] {
        data.SetSavePause(eSavePause::Linking, false);
        Reconcile(proceed);
    });
}

void CloudSync::KeepDeviceData() {
    // Settled comes before BothSave, because FirebaseSave turns down a save in any other state.
    _state = eState::Settled;
    TrustDeviceData();
    DataMgr& data = DataMgr::Instance();
    data.SetSavePause(eSavePause::DeviceOrCloud, false);
    data.BothSave();
    SendMilestones();
}

bool CloudSync::UseCloudData() {
    // Sealed first, or a save of this run's town could overwrite the records about to be stored.
    DataMgr::Instance().Seal();
    return WriteFirebaseData();
}

bool CloudSync::WriteFirebaseData() {
    PreferenceStore& store = PreferenceStore::Instance();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only ever after a read that found a town; else it throws
    for (const auto& [key, text] : CloudData.value().Records) store.SetString(key, text);
    // Before the flush, so that the records and the account they belong to are written out
    // together.
    TrustDeviceData();
    UpdateDeviceID();
    return store.Flush();
}

void CloudSync::FirebaseSave(Action successEvent, Action failEvent) {
    // Reset even when nothing is sent, so that a save turned down here does not pass for one the
    // cloud refused.
    _bLastSaveRefused = false;
    if (_state != eState::Settled) return Invoke(std::move(failEvent));
    const auto done = [this, successEvent = std::move(successEvent),
                       failEvent = std::move(failEvent)](const CloudResult& result) {
        result.IsOk() ? OnDeviceIDWritten() : Log::Warning("The cloud save failed: {}", result.Error);
        // Set before the callbacks run, so that they can ask WasLastSaveRefused about this very
        // save.
        _bLastSaveRefused = result.Status == eCloudStatus::Refused;
        Invoke(result.IsOk() ? successEvent : failEvent);
    };
    const std::string update = UserData::ToUpdate(DataMgr::Instance().GetUserData());
    Cloud::Instance().Update(CloudPaths::User(AccountMgr::UserID()), update, done);
}

void CloudSync::UpdateDeviceID() {
    const std::string& deviceID = DataMgr::Instance().Auth->DeviceID;
    Cloud::Instance().SetText(CloudPaths::DeviceID(AccountMgr::UserID()), deviceID, [this](const CloudResult& result) {
        if (result.IsOk()) OnDeviceIDWritten();
    });
}

void CloudSync::OnDeviceIDWritten() {
    // Only the first write raises the event, which has FirebaseTriggerMgr attach its listeners
    // again, now with the one for the device id.
    if (!std::exchange(_bOwnsAccount, true)) OnAccountChanged.Raise();
}

void CloudSync::WriteHighUserInfo(const std::string& index) {
    if (DataMgr::Instance().Auth->IsSealed) return;
    // Keyed by index: reaching the same milestone again before it is sent replaces the time.
    _milestones[index] = TimeMgr::Now().ToString();
    // While the player's records are being removed, a new one would be left behind them.
    if (DataMgr::Instance().IsSavePaused(eSavePause::Deletion)) return;
    if (_state == eState::Settled || !AccountMgr::Instance().HasCloudSaves()) SendMilestones();
}

void CloudSync::SendMilestones() {
    for (const auto& [index, time] : std::exchange(_milestones, {})) {
        Cloud::Instance().SetText(CloudPaths::Milestone(index, AccountMgr::UserID()), time);
    }
}
