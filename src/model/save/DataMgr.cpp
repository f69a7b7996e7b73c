/*
 * Loads and stores five records as one town, and holds cloud saves back until the device has the
 * same state. Init makes the records, LocalLoad fills and unseals them, and OnLoadCompleteEvent
 * then starts what builds on the loaded values. From then on a town save only marks or queues;
 * EndStep does the writing and settles the queued cloud saves by its result.
 */
#include "model/save/DataMgr.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/mail/PostBoxData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/AuthData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/store/PreferenceStore.h"

void DataMgr::Init() {
    Auth = std::make_shared<AuthData>();
    Wealth = std::make_shared<WealthData>();
    Additional = std::make_shared<AdditionalData>();
    InGame = std::make_shared<InGameData>();
    PostBox = std::make_shared<PostBoxData>();

    // Looks Additional up at each call, so the clock reads the current record even if Init runs
    // again.
    TimeMgr::Instance().LastDailyResetTime = [this] { return Additional->LastDailyResetTime; };
    TimeMgr::Instance().OnDailyReset.AddOnce(this, &DataMgr::OnDailyReset);
    Application::Instance().OnQuit.AddOnce(this, &DataMgr::SaveOnQuit);
    Scheduler::Instance().OnFrameEnd.AddOnce(this, &DataMgr::OnFrameEnd);
}

// Plain pointers that own nothing. Init must have run, since callers use each one without a null
// check.
std::vector<StoredData*> DataMgr::Records() const {
    return {Auth.get(), Wealth.get(), Additional.get(), InGame.get(), PostBox.get()};
}

void DataMgr::LoadTermFromLocalData() {
    // A temporary record, so that the live one takes only the consents and their time; its other
    // fields stay fresh until LocalLoad.
    AuthData stored;
    stored.LocalLoad();
    Auth->UpdateAgree(stored.IsAgreeTermsAndCondition, stored.IsAgreePushNotice, {});
    // The cloud's compare, which comes next, needs to know when the player last changed the consent here.
    Auth->PushNoticeChangeTime = stored.PushNoticeChangeTime;
}

void DataMgr::LocalLoad() {
    PreferenceStore& store = PreferenceStore::Instance();
    for (StoredData* record : Records()) {
        if (record->LocalLoad()) continue;
        Log::Error("The stored {} cannot be read; its text is kept aside", record->Key);
        // Copied to another key because the next save writes fresh content under the record's own
        // key, and the old text would be lost.
        store.SetString(record->Key + ".unreadable", store.GetString(record->Key));
        UnreadableRecords.push_back(record->Key);
    }
    // Lifted only once each record has been tried and unreadable text copied, so that no save can
    // write over text still to be read.
    for (StoredData* record : Records()) record->IsSealed = false;

    // The flag is cleared before the save, so the saved copies no longer carry it and the next
    // start does not take the cloud copy again.
    if (std::exchange(Auth->IsForcibleLoadFBData, false)) BothSave();
    _autoSave.PlayAutoSave();
}

void DataMgr::OnLoadCompleteEvent() {
    Auth->OnLoadCompleteEvent();
    Additional->AddQuestWhenAfterInit();
    PostBox->OnLoadCompleteEvent();
    InGame->OnLoadCompleteEvent();
    Additional->DailyQuest.CheckQuestOpenState();
    Additional->AdsBuff.OnLoadCompleteEvent();
    Additional->OfflineReward.OnLoadCompleteEvent();
    Additional->DailyQuest.OnLoadCompleteEvent();
    Additional->GuideQuest.OnLoadCompleteEvent();
    Additional->Attendance.OnLoadCompleteEvent();
    // Last, because its honor sums up the loaded town.
    Wealth->OnLoadCompleteEvent();
}

// Nothing here writes at once: the new reset time and all that it resets reach the device in the
// same flush, so a stored day is not half reset.
void DataMgr::OnDailyReset() {
    Log::Debug("Daily Reset");
    Additional->UpdateLastDailyResetTime();
    Additional->DailyQuest.OnDailyReset();
    InGame->Facility->SpecialQuestBoard.OnDailyReset();
    InGame->Facility->PrepIngredientsGame.OnDailyReset();
    Additional->Attendance.OnTodayReset();
    Additional->OnTodayReset();
    InGame->Customers->OnDailyReset();
    BothSave();
}

void DataMgr::LocalSave() {
    // Auth stands for all five here, because LocalLoad and Seal change the seal on every record
    // together.
    if (IsSavePaused() || Auth->IsSealed) return;
    for (StoredData* record : Records()) record->LocalSave();
}

void DataMgr::FirebaseSave(Action successEvent, Action failEvent) {
    // A refusal is reported before this returns. Having no listener counts as one, since nobody
    // would ever run either action.
    if (IsSavePaused() || Auth->IsSealed || OnCloudSaveWanted.IsEmpty()) return Invoke(std::move(failEvent));
    _cloudAfterFlush.emplace_back(std::move(successEvent), std::move(failEvent));
}

bool DataMgr::EndStep() {
    // Before Init there is nothing to mark, but text set directly in the store still has to be
    // flushed.
    if (!Auth) return PreferenceStore::Instance().Flush();
    // One mark stores all five: a step that changed a record it forgot to mark still stores the whole of itself. A
    // cloud save that will go marks too, since it sends the live town: the device must hold all that it sends.
    bool isMarked = !_cloudAfterFlush.empty() && !IsSavePaused() && !Auth->IsSealed;
    // The exchange runs for each record, even after a mark was found. A short-circuiting "or"
    // would leave later marks set and cause another write in the next step.
    for (StoredData* record : Records()) isMarked |= std::exchange(record->IsMarked, false);
    if (isMarked) {
        for (StoredData* record : Records()) record->SetJsonData(record->GetJsonData());
    }
    const bool stored = PreferenceStore::Instance().Flush();
    // The queue is emptied before any action runs, so a cloud save requested by one of them waits
    // for the next step and does not change the list being walked.
    for (auto& [successEvent, failEvent] : std::exchange(_cloudAfterFlush, {})) {
        // Checked again: the step may have paused saving or sealed the town after asking.
        if (!stored || IsSavePaused() || Auth->IsSealed) {
            Invoke(std::move(failEvent));
        } else {
            OnCloudSaveWanted.Raise(successEvent, failEvent);
        }
    }
    return stored;
}

void DataMgr::SaveOnQuit() {
    BothSave();
    // Closes the step by hand, without counting on another frame end to write the marks.
    EndStep();
}

void DataMgr::BothSave() {
    LocalSave();
    FirebaseSave();
}

std::string DataMgr::GetUserData() {
    return Archive::Write([this](Archive& a) {
        // Cuts the key at its last "Data": "AuthData" is written as "Auth".
        for (StoredData* record : Records()) a(record->Key.substr(0, record->Key.rfind("Data")), *record);
    });
}

void DataMgr::SetSavePause(eSavePause reason, bool paused) {
    // Reasons are a set, not a count: pausing twice for Linking is undone by lifting it once.
    paused ? void(_pauses.insert(reason)) : void(_pauses.erase(reason));
}

void DataMgr::Seal() {
    // Cloud saves already queued fail as well, because EndStep looks at the seal again after its
    // flush.
    for (StoredData* record : Records()) record->IsSealed = true;
}
