/*
 * Starts several devices against one cloud and checks which town survives a start, a link to an
 * account, a save and a deletion. A device is a folder under one temporary folder, and a test
 * moves between devices by calling Start with another name or the same one again. Tests change the
 * running game through its singletons, then read the cloud through OperatorAccess, so what they
 * compare is what was stored and not what the game believes. A save is only a request until the
 * step ends, so a test must run frames or call EndStep before it looks at the cloud. `_settings`
 * outlives each run, and a change to it counts from the next Start.
 */
#include "model/account/CloudSync.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "foundation/time/TimeMgr.h"
#include "model/account/CloudMail.h"
#include "model/account/DeleteAuth.h"
#include "model/account/FirebaseTriggerMgr.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"
#include "model/save/RuleServices.h"
#include "model/sites/SiteTable.h"
#include "model/town/InGameData.h"
#include "platform/cloud/GamesSignIn.h"
#include "platform/device/VirtualDevice.h"
#include "platform/store/PreferenceStore.h"
#include "support/CloudServer.h"
#include "support/OperatorAccess.h"

namespace {

using Json = nlohmann::json;

// The two values differ from each other and from 0, the count of a fresh town, so one number tells
// which town is on a device or in the cloud.
constexpr int OLD_TOWN = 111;
constexpr int NEW_TOWN = 222;

// The end time lies years after the moment at which Start sets the clock, so the mail does not run
// out during a test.
const Json MAIL{{"EndTime", "01/01/2030 00:00:00"},
                {"AssetType", "Gem"},
                {"Cnt", "5"},
                {"Description", "Hello"},
                {"MailState", "InPostBox"}};

/// Devices that share a cloud, each started the way the game starts, with no scene. A town is known by a counter in it.
class CloudSyncTest : public testing::Test, public Tracked {
protected:
    static DataMgr& Data() { return DataMgr::Instance(); }
    static CloudSync& Sync() { return CloudSync::Instance(); }
    static PreferenceStore& Store() { return PreferenceStore::Instance(); }
    // Returns a reference, so that tests can assign to it. It is looked up on each call because
    // Start replaces the services.
    static auto& Town() { return Data().InGame->PickUpTrashCnt; }
    static Json CloudTown() { return OperatorAccess().Get(OperatorAccess::Home() + "/InGame/PickUpTrashCnt"); }
    static void Wait(double seconds) { Scheduler::Instance().RunFrames(seconds, 15); }
    static void SetCloud(bool on) { Device::Instance().Working.Cloud = on; }

    /// Runs a step that ends by calling one of two actions, and says whether that was the first.
    static bool Succeeds(auto step) {
        // Empty means that no action has been called yet, which differs from a failure. If
        // Eventually returns with still no answer, value() throws and the test fails instead of
        // passing for a refusal.
        std::optional<bool> succeeded;
        step([&] { succeeded = true; }, [&] { succeeded = false; });
        Eventually([&] { return succeeded.has_value(); });
        return succeeded.value();
    }

    // Asks for both saves, then lets Succeeds wait, as the cloud is written only after the step
    // has ended. False means that the cloud save was refused or failed.
    static bool Save() {
        Data().LocalSave();
        return Succeeds([](Action ok, Action failed) { Data().FirebaseSave(ok, failed); });
    }

    /// Whatever was running is killed.
    void Start(const std::string& device, const Action& beforehand = {}) {
        // Ends the old run's step first, so that what it asked to save is on its device before its
        // services go. The Find check covers a run that had no DataMgr.
        if (_services && DataMgr::Find()) Data().EndStep();
        _services.reset();
        _services.emplace();
        // The folder is what makes a device: a name used before restarts that device with its
        // stored records, a new name gives a blank one.
        _settings.DataDir = _folder.Path() / device;
        std::filesystem::create_directories(_settings.DataDir);
        _services->Add<Settings>(_settings);
        // The same moment is passed at every start, so no time goes by between two runs.
        _services->Add<VirtualDevice>(_settings.DataDir, DateTime(2026, 6, 1, 10).ToLocalTime());
        AddRuleServices(*_services);
        TimeMgr::Instance().Init();
        // Runs once the new device exists but before sign-in. A test that needs the cloud off, or
        // a record in the store, from the first read on must do it here, since the device it would
        // change beforehand is replaced above.
        Invoke(beforehand);

        // A failed ASSERT_TRUE leaves only Start, not the test that called it, so the test's body
        // would run on with no town loaded.
        ASSERT_TRUE(Succeeds([](Action ok, Action failed) { AccountMgr::Instance().SignIn(ok, failed); }));
        Data().Init();
        Data().LoadTermFromLocalData();
        CloudMail::Instance().Init();
        Sync().Init();
        // The second action is ignored, so Succeeds serves only to wait: the comparison has to be
        // done before LocalLoad runs.
        Succeeds([](Action done, Action) { Sync().CompareCloudData(done); });
        Data().LocalLoad();

        // The flags speak of this start alone. The handlers must be in place before
        // FirebaseTriggerMgr starts and before Reconcile, or a question raised during start-up
        // would be missed.
        _bAsked = _bSecondDevice = false;
        Sync().OnChoiceNeeded.Add(this, [this] { _bAsked = true; });
        FirebaseTriggerMgr::Instance().OnSecondDevice.Add(this, [this] { _bSecondDevice = true; });
        FirebaseTriggerMgr::Instance().Init();
        Sync().Reconcile({});
        // The start-up's frame ends.
        Data().EndStep();
    }

    // Sets the play time outright, with no time passing. The minutes decide how two copies
    // compare: 60 here against the phone's 10 makes this the longer game.
    void Play(int town, double minutes) {
        Town() = town;
        Data().Auth->TotalPlayTime = TimeSpan::FromMinutes(minutes);
        // The result is left unchecked because guests play through here too, and their town does
        // not go to the cloud.
        Save();
    }

    /// The phone's town on a hosted cloud, whose deletion fails as the server does the `path` step and loses its
    /// answer. Returns the account.
    std::string DeleteOnAHostedCloudThatLosesTheAnswerTo(const std::string& path) {
        // PointAt changes `_settings`, so it has to come before the Start inside
        // PlayOldTownOnPhone. A later test step that restarts a device stays on this server.
        _server.emplace().PointAt(_settings);
        PlayOldTownOnPhone();
        const std::string id = AccountMgr::UserID();
        // Set only once the town is saved, so that the deletion meets the fault and not the play
        // before it.
        _server->Cause("lose/" + path);
        EXPECT_FALSE(Succeeds(DeleteAuth));
        return id;
    }

    void PlayOldTownOnPhone() {
        Start("phone");
        Play(OLD_TOWN, 10);
    }

    /// Plays for longer than the phone did, without an account, and then gets one.
    void PlayNewTownAsGuest() {
        // With no player named, Start signs in as a guest.
        _settings.Player.clear();
        Start("tablet");
        Play(NEW_TOWN, 60);
        // Both copies are needed: the running game reads the one in Settings, and later starts are
        // made from `_settings`.
        Settings::Instance().Player = _settings.Player = "ann";
        // Only signs in to the games service. The account stays unlinked until a test calls
        // LinkAccount.
        Succeeds([](Action ok, Action failed) { GamesSignIn::Instance().Authenticate(ok, failed); });
    }

    // The order of these members matters. `_settings` uses the folder's path, so the folder is
    // made first; and as members are destroyed in reverse, the services stop while the server, the
    // settings and the folder still exist. The database lies beside the device folders, which is
    // how the devices come to share it.
    TemporaryFolder _folder;
    SettingValues _settings{.DatabaseUrl = _folder.Path() / "cloud.db", .Player = "ann"};
    std::optional<CloudServer> _server;
    std::optional<Services> _services;
    bool _bAsked = false;
    bool _bSecondDevice = false;
};

TEST_F(CloudSyncTest, TheLongerGameWinsAndTheCloudsAsksFirst) {
    // Seconds by which the tablet is ahead of the phone's 10 minutes. 61 gives just over 11
    // minutes and the phone asks; 60 gives exactly 11 and it does not; -500 gives about 1.7
    // minutes. So the cloud's game must lead by more than a minute.
    const std::tuple<double, bool> cases[] = {{61, true}, {60, false}, {-500, false}};
    for (const auto& [secondsAhead, asks] : cases) {
        PlayOldTownOnPhone();
        // Each case needs a blank tablet. It takes the cloud's town without a question, having
        // none of its own.
        Start("tablet" + std::to_string(secondsAhead));
        EXPECT_EQ(Town(), OLD_TOWN);
        EXPECT_FALSE(_bAsked);
        Play(NEW_TOWN, 10 + secondsAhead / 60);

        Start("phone");
        Wait(40);
        EXPECT_EQ(_bAsked, asks) << secondsAhead;
        // While the question is open the cloud keeps the tablet's town. Without a question, the
        // phone's own saving has replaced it within the 40 seconds.
        EXPECT_EQ(CloudTown(), asks ? NEW_TOWN : OLD_TOWN);
        EXPECT_FALSE(_bSecondDevice);
        // Settles the question where one was asked and leaves the phone's town in the cloud in
        // either case, which the next round starts from.
        Sync().KeepDeviceData();
        Data().EndStep();
        EXPECT_EQ(CloudTown(), OLD_TOWN);
    }
}

TEST_F(CloudSyncTest, AForcedCopyIsTakenOnce) {
    PlayOldTownOnPhone();
    const std::string flag = OperatorAccess::Home() + "/Auth/IsForcibleLoadFBData";
    OperatorAccess().Set(flag, true);
    // The cloud's copy has the same play time as the phone's, so nothing but the flag can make it
    // win.
    OperatorAccess().Set(OperatorAccess::Home() + "/InGame/PickUpTrashCnt", NEW_TOWN);
    Start("phone");
    EXPECT_EQ(Town(), NEW_TOWN);
    EXPECT_FALSE(_bAsked);
    // Taking the copy clears the flag in the cloud. If it stayed on, each later start would drop
    // the device's progress again.
    EXPECT_EQ(OperatorAccess().Get(flag), false);
}

TEST_F(CloudSyncTest, AFailedReadIsNotTakenForNoCopy) {
    PlayOldTownOnPhone();
    // The cloud is off from before sign-in, so this start cannot learn that the account has a
    // town.
    Start("tablet", [] { SetCloud(false); });
    SetCloud(true);
    Play(NEW_TOWN, 60);
    Data().WriteHighUserInfo("first");
    // As long as the cloud's copy is unknown, a milestone is held back like the town. It goes out
    // after the choice, as the end of the test checks.
    EXPECT_TRUE(OperatorAccess().Get("HighUser").is_null());
    // Long enough for the cloud to be read after all. The tablet's 60 minutes would beat the
    // phone's 10, yet the player is asked, as the town began without a look at the cloud.
    Wait(70);
    EXPECT_TRUE(_bAsked);
    EXPECT_FALSE(_bSecondDevice);
    EXPECT_EQ(CloudTown(), OLD_TOWN);

    Sync().KeepDeviceData();
    Data().EndStep();
    EXPECT_EQ(CloudTown(), NEW_TOWN);
    EXPECT_EQ(OperatorAccess().Get("HighUser/first").size(), 1u);
}

TEST_F(CloudSyncTest, APromotionalConsentWithdrawnOfflineIsNotGivenBackByAnOlderCopy) {
    PlayOldTownOnPhone();
    Data().Auth->UpdateAgree(true, true, {});
    Save();
    SetCloud(false);
    // Changed while the cloud is off and saved on the device alone, so the cloud still says that
    // consent was given.
    Data().Auth->SetPushNotice(false);
    Data().LocalSave();
    SetCloud(true);
    Start("phone");
    EXPECT_FALSE(Data().Auth->IsAgreePushNotice);

    // A consent given again later, on another device, is still taken.
    OperatorAccess().Set(OperatorAccess::Home() + "/Auth/IsAgreePushNotice", true);
    // A day ahead of the clock makes this change later than the withdrawal. The later change is
    // the one that counts.
    OperatorAccess().Set(OperatorAccess::Home() + "/Auth/PushNoticeChangeTime", TimeMgr::Now().AddDays(1).ToString());
    Start("phone");
    EXPECT_TRUE(Data().Auth->IsAgreePushNotice);
}

TEST_F(CloudSyncTest, APromotionalConsentWithdrawnOnAnotherDeviceStaysWithdrawn) {
    PlayOldTownOnPhone();
    Data().Auth->UpdateAgree(true, true, {});
    Save();
    Start("tablet");
    ASSERT_TRUE(Data().Auth->IsAgreePushNotice);
    Data().Auth->SetPushNotice(false);
    Save();

    Start("phone");
    EXPECT_FALSE(Data().Auth->IsAgreePushNotice) << "the phone's older consent, never switched, gives way";
    // The phone's save must carry the withdrawal and not its own old consent. The restart then
    // shows that the phone has stored it as well.
    Save();
    EXPECT_EQ(OperatorAccess().Get(OperatorAccess::Home() + "/Auth/IsAgreePushNotice"), false);
    Start("phone");
    EXPECT_FALSE(Data().Auth->IsAgreePushNotice);
}

TEST_F(CloudSyncTest, MailAndADeviceIdAreNoTown) {
    // An account can hold a device id and mail before a town was ever saved. Were that read as a
    // town, an empty one would be set against the player's own. The next two inputs have the wrong
    // shape: a number in place of a record, and a list in place of the whole.
    EXPECT_FALSE(UserData::Parse(R"({"Auth":{"DeviceID":"x"},"PostBox":{"PersonalPostBox":{"O_1":{}}}})"));
    EXPECT_FALSE(UserData::Parse(R"({"Auth":{"UserID":"x"},"InGame":7})"));
    EXPECT_FALSE(UserData::Parse("[]"));
}

TEST_F(CloudSyncTest, NothingIsWrittenBeforeTheLoadHasEnded) {
    PlayOldTownOnPhone();
    const std::string stored = Store().GetString("InGameData");
    // A second Init with no load after it leaves the game as it is early in a start. A save let
    // through now would put a blank town over the stored one.
    Data().Init();
    Data().InGame->LocalSave();
    EXPECT_FALSE(Save());
    EXPECT_EQ(Store().GetString("InGameData"), stored);
    EXPECT_EQ(CloudTown(), OLD_TOWN);
}

TEST_F(CloudSyncTest, AnUnreadableRecordIsKeptAndTheCloudsTownOfferedUntilThePlayerChooses) {
    PlayOldTownOnPhone();
    Start("phone", [] { Store().SetString("InGameData", "{smudged"); });
    EXPECT_TRUE(_bAsked);
    // Saving and playing on for 40 seconds is not an answer. The next start has to ask again, and
    // the smudged text has to be still there.
    Data().InGame->LocalSave();
    DataMgr::Instance().EndStep();
    Wait(40);

    Start("phone");
    EXPECT_TRUE(_bAsked);
    // The text is set aside under a key of its own, so a later save of the record does not destroy
    // it.
    EXPECT_EQ(Store().GetString("InGameData.unreadable"), "{smudged");
    ASSERT_TRUE(Sync().UseCloudData());
    Data().InGame->LocalSave();
    DataMgr::Instance().EndStep();

    Start("phone");
    EXPECT_FALSE(_bAsked);
    EXPECT_EQ(Town(), OLD_TOWN);
}

TEST_F(CloudSyncTest, ASecondDeviceStopsSavingForGood) {
    PlayOldTownOnPhone();
    // Changed but not saved by the test, which matters at the end.
    Town() = NEW_TOWN;
    OperatorAccess().Set(CloudPaths::DeviceID(AccountMgr::UserID()), "another");
    Wait(1);
    EXPECT_TRUE(_bSecondDevice);
    Town() = 0;
    // Even an explicit choice of this device's town must not start the saving again.
    Sync().KeepDeviceData();
    Wait(40);
    EXPECT_EQ(CloudTown(), OLD_TOWN);
    Start("phone");
    // The device had stored this town before the counter went to 0. The 0 reached neither the
    // cloud nor the device.
    EXPECT_EQ(Town(), NEW_TOWN);
}

TEST_F(CloudSyncTest, AGuestWritesNothingUntilLinkedAndKeepsTheId) {
    PlayNewTownAsGuest();
    const std::string id = AccountMgr::UserID();
    EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
    EXPECT_TRUE(Succeeds([](Action ok, Action failed) { AccountMgr::Instance().LinkAccount(ok, failed); }));
    // The phone is blank here and signs in as the same player, so both the id and the town can
    // only come from the linked account.
    Start("phone");
    EXPECT_EQ(AccountMgr::UserID(), id);
    EXPECT_EQ(Town(), NEW_TOWN);
}

TEST_F(CloudSyncTest, LinkingToAnAccountWithATownWaitsForTheChoice) {
    PlayOldTownOnPhone();
    PlayNewTownAsGuest();
    AccountMgr::Instance().LinkAccount({}, {});
    // Tries a save at each stage of the linking, frame by frame, so that no moment is left in
    // which the guest's town could go over the account's.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(Save());
        Wait(0.01);
    }
    EXPECT_TRUE(_bAsked);
    EXPECT_FALSE(_bSecondDevice);
    EXPECT_EQ(CloudTown(), OLD_TOWN);

    // Mail still arrives while the question is open; only the town waits.
    OperatorAccess().Set(CloudPaths::PersonalMail(AccountMgr::UserID()) + "/O_1", MAIL);
    Wait(1);
    EXPECT_TRUE(Data().PostBox->PersonalPostBox.contains("O_1"));

    Start("tablet");
    EXPECT_TRUE(_bAsked);
    EXPECT_EQ(CloudTown(), OLD_TOWN);
}

TEST_F(CloudSyncTest, AnotherPlayersLongerGameDoesNotReplaceATownUnasked) {
    PlayOldTownOnPhone();
    _settings.Player = "bob";
    Start("tablet");
    Play(NEW_TOWN, 60);

    _settings.Player = "ann";
    // The tablet still holds bob's 60 minutes against ann's 10. By length alone it would be
    // written over her town with no question, so whose town it is has to be weighed too.
    Start("tablet");
    EXPECT_TRUE(_bAsked);
    EXPECT_EQ(CloudTown(), OLD_TOWN);
    ASSERT_TRUE(Sync().UseCloudData());
    Start("tablet");
    EXPECT_FALSE(_bAsked);
    EXPECT_EQ(Town(), OLD_TOWN);
}

TEST_F(CloudSyncTest, DeletionIsAllOrTheTownStays) {
    PlayOldTownOnPhone();
    const std::string id = AccountMgr::UserID();
    SetCloud(false);
    EXPECT_FALSE(Succeeds(DeleteAuth));
    SetCloud(true);
    EXPECT_TRUE(Store().HasKey("InGameData"));
    // With the cloud off, nothing was deleted, so the account is still in use and saves go
    // through. This differs from a deletion whose answer was lost.
    EXPECT_TRUE(Save());

    EXPECT_TRUE(Succeeds(DeleteAuth));
    // A save asked for after the deletion, and the saving that runs by itself, must bring back
    // neither the record nor the cloud's copy.
    Data().InGame->LocalSave();
    Wait(40);
    EXPECT_FALSE(Store().HasKey("InGameData"));
    EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
    Start("phone");
    EXPECT_NE(AccountMgr::UserID(), id);
    EXPECT_EQ(Town(), 0);
}

TEST_F(CloudSyncTest, DeletionTakesThePlayersMilestonesAndLeavesOthers) {
    // The embedded database and the hosted server must both be left with the same remains.
    for (const bool hosted : {false, true}) {
        SCOPED_TRACE(hosted ? "hosted" : "embedded");
        if (hosted) _server.emplace().PointAt(_settings);
        const std::vector<std::string> milestones = SiteTable::GetMilestones();
        // Pins the names, since the rest of the test relies on there being two, in this order.
        ASSERT_EQ(milestones, (std::vector<std::string>{"4thRoom1_Built", "5thRoom1_Built"}));
        // A device of its own for each round, so that the second does not begin with what the
        // first left behind.
        Start(hosted ? "tablet" : "phone");
        // Another player's trace under the same milestone. Deleting the whole milestone instead of
        // the player's own entry would take it along.
        OperatorAccess().Set(CloudPaths::Milestone(milestones[0], "someone"), "06/01/2026 09:00:00");
        for (const std::string& milestone : milestones) Data().WriteHighUserInfo(milestone);
        const std::string mine = CloudPaths::Milestone(milestones[1], AccountMgr::UserID());
        ASSERT_TRUE(Eventually([&] { return OperatorAccess().Get(mine).is_string(); }));

        // A floor that finishes while the deletion runs writes no new trace behind it.
        EXPECT_TRUE(Succeeds([&](Action ok, Action failed) {
            DeleteAuth(ok, failed);
            Data().WriteHighUserInfo(milestones[0]);
        }));
        EXPECT_EQ(OperatorAccess().Get("HighUser"), (Json{{milestones[0], {{"someone", "06/01/2026 09:00:00"}}}}));
        EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
    }
}

TEST_F(CloudSyncTest, ADeletionWhoseAnswerWasLostWritesNothingBackAndIsFinishedByTheNextTry) {
    _server.emplace().PointAt(_settings);
    PlayOldTownOnPhone();
    for (const std::string& milestone : SiteTable::GetMilestones()) Data().WriteHighUserInfo(milestone);
    ASSERT_TRUE(Eventually([] { return OperatorAccess().Get("HighUser").size() == 2; }));
    const std::string id = AccountMgr::UserID();

    // The server does delete the account, but the device hears nothing of it.
    _server->Cause("lose/v1/accounts:delete");
    EXPECT_FALSE(Succeeds(DeleteAuth));
    const AccountDeletion& deletion = AccountDeletion::Instance();
    EXPECT_TRUE(deletion.HasBegun());
    // The milestones went before the account and are ticked off. The account step stays open
    // although the server has done it, because a step counts as done only once its answer has
    // come.
    EXPECT_TRUE(deletion.IsDone(eDeletionStep::Milestones));
    EXPECT_FALSE(deletion.IsDone(eDeletionStep::Account));
    // The town plays on, on the device alone: not the auto-save, a milestone nor the save button brings it back.
    Town() = NEW_TOWN;
    Data().WriteHighUserInfo(SiteTable::GetMilestones()[0]);
    EXPECT_FALSE(Save());
    Wait(40);
    EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
    EXPECT_TRUE(OperatorAccess().Get("HighUser").is_null());
    // The id of the given-up account stays in the store, so the state lasts beyond this run.
    EXPECT_EQ(Store().GetString(AccountDeletion::ABANDONED_KEY), id);

    // The account is gone already, which is what was asked.
    EXPECT_TRUE(Succeeds(DeleteAuth));
    EXPECT_FALSE(Store().HasKey("InGameData"));
    Wait(40);
    EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
}

TEST_F(CloudSyncTest, AnUnfinishedDeletionIsRememberedByTheNextRun) {
    // The data is gone but the account itself was not reached, so the next start signs in to the
    // same id.
    const std::string id = DeleteOnAHostedCloudThatLosesTheAnswerTo("Users/");
    EXPECT_TRUE(AccountDeletion::Instance().HasBegun());

    Start("phone");
    EXPECT_EQ(AccountMgr::UserID(), id);
    EXPECT_EQ(Town(), OLD_TOWN);
    Wait(40);
    EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
    // Its first try in this run never leaves the device, which does not make the town the account's again.
    SetCloud(false);
    EXPECT_FALSE(Succeeds(DeleteAuth));
    SetCloud(true);
    EXPECT_TRUE(AccountDeletion::Instance().HasBegun());
    Wait(40);
    EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
    EXPECT_EQ(Store().GetString(AccountDeletion::ABANDONED_KEY), id);
    EXPECT_TRUE(Succeeds(DeleteAuth));
    EXPECT_FALSE(Store().HasKey("InGameData"));
}

TEST_F(CloudSyncTest, ATownWhoseAccountWentUnheardGoesToNoNewAccount) {
    const std::string id = DeleteOnAHostedCloudThatLosesTheAnswerTo("v1/accounts:delete");

    // The same credential makes a new account, to which the town that the player asked to delete is not given.
    Start("phone");
    // Unlike the test above, the account was deleted here, so signing in again gives another id
    // while the device still has the old town.
    ASSERT_NE(AccountMgr::UserID(), id);
    EXPECT_EQ(Town(), OLD_TOWN);
    Data().WriteHighUserInfo(SiteTable::GetMilestones()[0]);
    EXPECT_FALSE(Save());
    Wait(40);
    EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
    EXPECT_TRUE(OperatorAccess().Get("HighUser").is_null());
    EXPECT_TRUE(Succeeds(DeleteAuth));
    EXPECT_FALSE(Store().HasKey("InGameData"));
}

TEST_F(CloudSyncTest, DeletionTakesTheAnonymousAccountThatWasLinkedAway) {
    for (const bool hosted : {false, true}) {
        SCOPED_TRACE(hosted ? "hosted" : "embedded");
        if (hosted) _server.emplace().PointAt(_settings);
        // The end of the previous round clears the player, and `_settings` carries that over.
        _settings.Player = "ann";
        PlayOldTownOnPhone();
        PlayNewTownAsGuest();
        const std::string guest = AccountMgr::UserID();
        Data().WriteHighUserInfo(SiteTable::GetMilestones()[0]);
        ASSERT_TRUE(Eventually([&] { return OperatorAccess().Get("HighUser").size() == 1; }));
        AccountMgr::Instance().LinkAccount({}, {});
        ASSERT_TRUE(Eventually([&] { return _bAsked; }));
        // The link has moved to the account that already existed, so the guest's account is left
        // behind with a milestone under its own id. Deletion has to find both.
        ASSERT_NE(AccountMgr::UserID(), guest);
        Sync().KeepDeviceData();

        EXPECT_TRUE(Succeeds(DeleteAuth));
        EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
        EXPECT_TRUE(OperatorAccess().Get("HighUser").is_null());
        // The file from which the device would sign in as the guest again: a token for the hosted
        // cloud, an id for the embedded one. The start below shows that a new guest is made.
        EXPECT_FALSE(std::filesystem::exists(_settings.DataDir / (hosted ? "refresh-token" : "anonymous-id")));
        _settings.Player.clear();
        Start("tablet");
        EXPECT_NE(AccountMgr::UserID(), guest);
    }
}

TEST_F(CloudSyncTest, ACredentialIsReadWholeFromItsFile) {
    _server.emplace().PointAt(_settings);
    std::set<std::string> ids;
    // The two forms of bob differ only in where the line break stands, so they must give one id,
    // and ann the other. Reading just the first line would find nothing in the last form.
    for (const char* credential : {"{\"sub\": \"ann\"}\n", "{\"sub\": \"bob\"}\n", "\n{\"sub\": \"bob\"}"}) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // Start reads it.
        std::ofstream(_settings.IdTokenFile) << credential;
        Start("phone");
        ids.insert(AccountMgr::UserID());
    }
    EXPECT_EQ(ids.size(), 2u);
}

TEST_F(CloudSyncTest, ASaveLeavesMailThatItHasNotSeenAndClearsWhatWasTaken) {
    PlayOldTownOnPhone();
    const std::string box = CloudPaths::PersonalMail(AccountMgr::UserID());
    OperatorAccess().Set(box + "/O_1", MAIL);
    // The mail has been put in the cloud with no frame run since. A save that wrote the mailbox as
    // the device knows it would wipe O_1.
    EXPECT_TRUE(Save());
    Wait(1);
    ASSERT_TRUE(Data().PostBox->PersonalPostBox.contains("O_1"));
    Data().PostBox->ReceiveMail("O_1", {});
    Data().EndStep();
    // O_1 was the only mail, so once it is taken the whole box is gone from the cloud.
    EXPECT_TRUE(OperatorAccess().Get(box).is_null());
}

// The cloud must never hold what the device does not: a claim's cloud write waits for the flush that stores it.
TEST_F(CloudSyncTest, TheCloudIsWrittenOnlyOnceTheDeviceHasStoredTheStep) {
    PlayOldTownOnPhone();
    std::optional<bool> sent;
    const auto save = [&] {
        // Forgets the answer of the save before, so that the second use below waits for its own.
        sent.reset();
        Town() = NEW_TOWN;
        Data().LocalSave();
        Data().FirebaseSave([&] { sent = true; }, [&] { sent = false; });
    };
    // Until the step ends, nothing is sent; a full disk then fails the device's flush, and the cloud is not written
    // either.
    save();
    EXPECT_FALSE(sent.has_value());
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Going over the file size limit raises this signal, which kills the process by default.
    // Ignored, it lets the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0. The hard limit is kept, since a process without privileges
    // could not raise it again.
    const rlimit full{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Store().SetString("ballast", std::string(100'000, 'x'));
    const bool stored = Data().EndStep();
    // Put back before the checks, because the limit holds for the whole process and not just for
    // the store.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_FALSE(stored);
    EXPECT_EQ(sent, false);
    Wait(1);
    EXPECT_EQ(CloudTown(), OLD_TOWN);

    save();
    EXPECT_TRUE(Data().EndStep());
    EXPECT_TRUE(Eventually([&] { return sent.has_value(); }));
    EXPECT_EQ(sent, true);
    EXPECT_EQ(CloudTown(), NEW_TOWN);
}

// "Save now" asks for the cloud alone, after a change that nothing marked: the device stores what is sent first, so
// that a kill cannot leave the cloud ahead of it.
TEST_F(CloudSyncTest, ACloudSaveAloneStoresOnTheDeviceWhatItSends) {
    PlayOldTownOnPhone();
    Town() = NEW_TOWN;
    std::optional<bool> sent;
    Data().FirebaseSave([&] { sent = true; }, [&] { sent = false; });
    EXPECT_TRUE(Data().EndStep());
    EXPECT_TRUE(Eventually([&] { return sent.has_value(); }));
    EXPECT_EQ(sent, true);
    EXPECT_EQ(CloudTown(), NEW_TOWN);
    // Read from the store itself: LocalSave was not called, so the cloud save must have put it
    // there.
    EXPECT_EQ(Json::parse(Store().GetString("InGameData"))["PickUpTrashCnt"], NEW_TOWN);
}

TEST_F(CloudSyncTest, AFullTownSurvivesAHostedDatabase) {
    _server.emplace().PointAt(_settings);
    Start("phone", [] {
        const Json town = Json::parse(ReadFile(SharePath("source/tests/towns/full.json")));
        // Each top-level part of the file becomes one stored record, so "InGame" is stored as
        // "InGameData".
        for (const auto& record : town.items()) Store().SetString(record.key() + "Data", record.value().dump());
    });
    const auto townWithoutDevice = [] {
        Json town = Json::parse(Data().GetUserData());
        // Each device writes its own id, so this is the one field that may differ between phone
        // and tablet.
        town["Auth"].erase("DeviceID");
        return town;
    };
    const Json saved = townWithoutDevice();
    const auto levels = Data().InGame->GetTotalFloorStoreLevel();
    ASSERT_TRUE(Save());

    Start("tablet");
    // An empty patch means that both towns are equal. If they are not, the failure prints the
    // paths that differ.
    EXPECT_EQ(Json::diff(saved, townWithoutDevice()), Json::array());
    EXPECT_EQ(Sync().CloudData.value().TotalFloorStoreLevel, levels);
}

}  // namespace
