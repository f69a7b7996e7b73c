/*
 * Plays through signing in, choosing between the device's town and the cloud's, saving, deleting
 * and the support page, by tapping named widgets and reading their texts. OperatorAccess reads and
 * changes the cloud directly, behind the game's back. Tests with a CloudServer can make it fail on
 * purpose, and wait with the Answered helpers, which go by real time.
 */
#include <thread>
#include "app/GameMgr.h"
#include "model/account/AccountMgr.h"
#include "model/save/AuthData.h"
#include "platform/device/VirtualDevice.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/popups/UIPopups.h"

#include "support/CloudServer.h"
#include "support/OperatorAccess.h"
#include "support/PlayTest.h"

namespace {

class Account : public PlayTest {
protected:
    /// A beginner's town on the device, and one of fifty hours in the cloud, last played on 1 June 2026.
    void StartBehindTheCloud(const std::string& language = "en") {
        Launch({.Settings = {.Player = "player", .Language = language}});
        TapWhenShown("btn_agreeAndPlay");
        UntilPlayable();
        // The cloud is changed while the game is closed, so the next start is the first to meet
        // the difference.
        Close();
        // Days, then hours: 2 x 24 + 2 makes 50 hours and 5 minutes.
        OperatorAccess().Set(OperatorAccess::Home() + "/Auth/TotalPlayTime", "2.02:05:00");
        // The month comes first here: 1 June, not 6 January.
        OperatorAccess().Set(OperatorAccess::Home() + "/Auth/LastPlayTime", "06/01/2026 13:04:05");
        Relaunch();
        Until("CollisionDataPopup", 5);
    }

    void TapWhenShown(std::string_view name) {
        Until(name, 5);
        Wait(0.5);
        Tap(name);
    }

    /// A hosted cloud answers in real time, which frames outrun.
    void UntilAnswered(std::string_view name) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        // The loop ends at the widget or at the deadline, and See then checks which it was.
        while (!IsVisible(name) && std::chrono::steady_clock::now() < giveUp) {
            Frame();
            // The pause leaves the server real time to answer between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }
        See(name);
    }

    void UntilPlayableAnswered() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        // As in UntilAnswered, but waits for the end of loading, which has no widget to look for.
        while (!GameMgr::Instance().IsInitFinish && std::chrono::steady_clock::now() < giveUp) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }
        // A failed ASSERT leaves only this helper: the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(GameMgr::Instance().IsInitFinish);
    }

    /// The mid town, played against a hosted cloud, with the settings' support tab open.
    void OpenSupportTabSignedInTo(const CloudServer& server) {
        Options options{.Town = SharePath("source/tests/towns/mid.json")};
        // The settings have to point at the server before Launch takes them.
        server.PointAt(options.Settings);
        Launch(options);
        UntilPlayableAnswered();
        Wait(0.5);
        UIPopups::ShowOptionPopup(1);
    }

    // Read from the cloud itself, so it shows what was really stored and not what the game
    // believes.
    static auto CloudPlayTime() { return OperatorAccess().Get(OperatorAccess::Home() + "/Auth/TotalPlayTime"); }
};

TEST_F(Account, AFailedSignInAsksToCheckTheInternet) {
    Launch({});
    Frame();
    Device::Instance().Working.Network = false;
    Until("_checkInternet", 2);
    // The network is back before the notice is confirmed, so the new attempt gets through to the
    // terms.
    Device::Instance().Working.Network = true;
    TapWhenShown("btn_confirm");
    Until("TermsAndConditionsPopup", 2);
}

TEST_F(Account, ARefusedSignInSaysSoAndOffersTheDevicesTownSignedOut) {
    const CloudServer server;
    Options options{.Town = SharePath("source/tests/towns/mid.json")};
    server.PointAt(options.Settings);
    server.Cause("quote");
    Launch(options);
    UntilAnswered("_signInRefused");
    // A refusal and a lost connection have separate notices, and only the first may show.
    EXPECT_FALSE(IsVisible("_checkInternet"));
    // Set again for the retry, so that it is refused too and playing signed out is offered.
    server.Cause("quote");
    Wait(0.5);
    Tap("btn_retrySignIn");
    UntilAnswered("btn_playSignedOut");
    Wait(0.5);
    Tap("btn_playSignedOut");
    UntilPlayableAnswered();
    // Three hours or more can only be the device's town, not a fresh one.
    EXPECT_GE(Data().Auth->TotalPlayTime, TimeSpan::FromHours(3));
    EXPECT_TRUE(AccountMgr::UserID().empty());
    // Time enough for a save to reach the cloud if one were made. Signed out, none may be.
    Wait(40);
    EXPECT_TRUE(OperatorAccess().Get("Users").is_null());

    Relaunch();
    UntilPlayableAnswered();
    // Playing signed out holds for that run only: the next start signs in again.
    EXPECT_FALSE(AccountMgr::UserID().empty());
}

TEST_F(Account, ASaveNowThatTheServerRefusedSaysSo) {
    const CloudServer server;
    OpenSupportTabSignedInTo(server);
    TapWhenShown("btn_cloudSave");
    UntilAnswered("_defaultMessasge");
    EXPECT_EQ(TextOf("_defaultMessasge/txt_message"), "Your town is safe in the cloud.");
    // Lets the first message go, or the wait below would be met by the old one.
    Wait(3);
    server.Cause("refuse-writes");
    Tap("btn_cloudSave");
    UntilAnswered("_defaultMessasge");
    EXPECT_EQ(TextOf("_defaultMessasge/txt_message"), "The server refused the save.");
}

TEST_F(Account, TheChoiceComesBeforeTheTutorialAndShowsWholeHours) {
    StartBehindTheCloud();
    // Days are folded into the hours: 50h, not 2 days and 2 hours.
    EXPECT_NE(TextOf("txt_cloudTotalPlayTime").find("50h 5m"), std::string::npos);
    EXPECT_NE(TextOf("txt_cloudLastPlayTime").find("1 Jun 2026, 13:04"), std::string::npos);
    // Back must neither close the choice nor make it, and waiting must not overwrite the cloud's
    // town.
    Back();
    Wait(40);
    EXPECT_EQ(CloudPlayTime(), "2.02:05:00");

    Tap("btn_cloudData");
    // Answering no leads back to the choice, where the other town can still be picked.
    TapWhenShown("YesNoPopup/btn_no");
    Tap("btn_deviceData");
    TapWhenShown("YesNoPopup/btn_yes");
    EXPECT_TRUE(GameMgr::Instance().IsInitFinish);
    // Picking the device's town replaces the cloud's play time.
    EXPECT_NE(CloudPlayTime(), "2.02:05:00");
}

TEST_F(Account, TheChoiceDatesTheCloudsTownTheKoreanWayInKorean) {
    StartBehindTheCloud("ko");
    // The same moment as in the English test, with the year first.
    EXPECT_NE(TextOf("txt_cloudLastPlayTime").find("2026. 6. 1. 13:04"), std::string::npos);
}

TEST_F(Account, TheCloudsTownIsThereAtTheNextStart) {
    StartBehindTheCloud();
    TapWhenShown("btn_cloudData");
    TapWhenShown("YesNoPopup/btn_yes");
    TapWhenShown("ConfirmPopup/btn_confirm");
    // Taking the cloud's town ends this run, and the town is loaded by the next one.
    EXPECT_TRUE(HasQuit());
    Restart();
    // The beginner's town on the device is far below 50 hours, so this can only be the cloud's.
    EXPECT_GE(Data().Auth->TotalPlayTime, TimeSpan::FromHours(50));
}

TEST_F(Account, AnUnreadableRecordIsToldOfWithNoCloudCopyToo) {
    Launch({.Settings = {}, .Town = SharePath("source/tests/towns/mid.json")});
    // Broken JSON in one record, with no cloud copy to fall back on.
    PreferenceStore::Instance().SetString("WealthData", "{smudged");
    TapWhenShown("UnreadableSavePopup/btn_confirm");
    EXPECT_FALSE(IsVisible("UnreadableSavePopup"));
}

TEST_F(Account, ASecondDeviceEndsTheRunEvenOverAnotherPopup) {
    Start("mid");
    // Left open on purpose: the login popup has to come up over it.
    UIPopups::ShowQuitPopup();
    // Stands for a second device that has signed in to the same account.
    OperatorAccess().Set(CloudPaths::DeviceID(AccountMgr::UserID()), "another");
    TapWhenShown("MultipleLoginPopup/btn_ok");
    EXPECT_TRUE(HasQuit());
}

TEST_F(Account, ANewerForcedVersionCountsDownAndBarsTheNextStart) {
    Start("mid");
    // A version that cannot be read must not lock anyone out.
    OperatorAccess().Set(CloudPaths::FORCE_VERSION, "rubbish");
    Wait(1);
    EXPECT_FALSE(IsVisible("VersionUpdatePopup"));
    OperatorAccess().Set(CloudPaths::FORCE_VERSION, "99.0");
    Until("VersionUpdatePopup", 1);
    Wait(10);
    // This fits a count down from one hour: a little over ten seconds gone leaves 3589 whole
    // seconds, or 59:49.
    EXPECT_NE(TextOf("VersionUpdatePopup/txt_remainingTime").find("00:59:49"), std::string::npos);

    Relaunch();
    // At a start the notice is part of the loading screen, and its way on leads to the store and
    // out of the game.
    TapWhenShown("_versionUpdate/btn_goToStore");
    EXPECT_TRUE(HasQuit());
}

TEST_F(Account, DeletingTakesTheRightAnswerAndSaysWhenItFailed) {
    Start("mid");
    UIPopups::ShowOptionPopup(1);
    TapWhenShown("btn_deleteData");
    TapWhenShown("input_answer");
    // Tap throws on a button that cannot be pressed, as this one until the answer is typed.
    EXPECT_THROW(Tap("btn_deleteAuth"), std::runtime_error);
    const std::string sum = TextOf("txt_description2");
    // Takes the digit two places to each side of the plus sign: "3 + 4" gives 3 and 4, and 7 is
    // typed. It relies on single digits with one space between.
    Type(std::to_string(sum[sum.find('+') - 2] - '0' + sum[sum.find('+') + 2] - '0'));

    Device::Instance().Working.Cloud = false;
    Tap("btn_deleteAuth");
    TapWhenShown("ConfirmPopup/btn_confirm");
    // A failed deletion is told of, but the game goes on and can try again.
    EXPECT_FALSE(HasQuit());

    Device::Instance().Working.Cloud = true;
    TapWhenShown("btn_deleteAuth");
    Until("ConfirmPopup", 1);
    // Back must not dismiss the notice of a finished deletion, so the popup is still there to
    // confirm.
    Back();
    TapWhenShown("ConfirmPopup/btn_confirm");
    EXPECT_TRUE(HasQuit());
    Relaunch();
    // The terms come up again, as on a device that has never been played on.
    Until("TermsAndConditionsPopup", 2);
}

TEST_F(Account, ADeletionThatStopsHalfWaySaysWhatWentAndSavesNothingMore) {
    const CloudServer server;
    OpenSupportTabSignedInTo(server);
    TapWhenShown("btn_deleteData");
    TapWhenShown("input_answer");
    const std::string sum = TextOf("txt_description2");
    Type(std::to_string(sum[sum.find('+') - 2] - '0' + sum[sum.find('+') + 2] - '0'));

    // Only the call that deletes the account is lost, so the steps before it have already gone
    // through.
    server.Cause("lose/v1/accounts:delete");
    Tap("btn_deleteAuth");
    UntilAnswered("ConfirmPopup");
    EXPECT_EQ(TextOf("ConfirmPopup/txt_description"),
              "Your data is only partly deleted.\nDeleted: your town in the cloud, your milestone records.\nNot yet "
              "deleted: your account, the town on this device.\nNothing more is saved to your account. Delete again "
              "to finish.");
    Tap("ConfirmPopup/btn_confirm");
    TapWhenShown("DeleteAuthPopup/btn_cancel");
    // A save by hand is the plainest try at writing the town back. It has to be turned down with a
    // reason.
    TapWhenShown("btn_cloudSave");
    UntilAnswered("_defaultMessasge");
    EXPECT_EQ(TextOf("_defaultMessasge/txt_message"), "Your account is being deleted: nothing more is saved to it.");
    // Checked in the cloud as well: the message alone would not prove that nothing was written.
    EXPECT_TRUE(OperatorAccess().Get("Users").is_null());
}

TEST_F(Account, AGuestSignsInAndSavesFromTheSupportPage) {
    Launch({.Settings = {}, .Town = SharePath("source/tests/towns/mid.json")});
    Settle();
    // Set after the start, so the game began as a guest and btn_login now has a player to sign in.
    Settings::Instance().Player = "ann";
    Settings::Instance().SupportMail = "help@brindlemoor.test";
    UIPopups::ShowOptionPopup(1);
    TapWhenShown("btn_login");
    TapWhenShown("btn_cloudSave");
    Until("btn_cloudSave", 1);
    Wait(0.5);
    // A string here means that the save arrived; with no record the value would be null.
    EXPECT_TRUE(CloudPlayTime().is_string());
    EXPECT_EQ(Overflowing(), std::vector<std::string>());

    Tap("btn_sendMail");
    // at(0) throws if nothing was opened, which fails the test instead of reading past the end.
    const std::string mail = static_cast<VirtualDevice&>(Device::Instance()).Opened.at(0);
    // The link is percent-encoded: %5B and %5D are the square brackets of the subject, and %20 is
    // a space.
    EXPECT_TRUE(
        mail.starts_with("mailto:help@brindlemoor.test?subject=%5B%20Brindlemoor%20-%20Android%20%5D&body=-%20Version"))
        << mail;
}

TEST_F(Account, WithoutAddressesHelpShowsTheNoticeAndOffersNoMail) {
    Start("mid");
    // Each pass opens the settings anew and closes them with Back, so both buttons start from the
    // same state.
    for (const char* button : {"btn_termsOfUse", "btn_privacy"}) {
        UIPopups::ShowOptionPopup(1);
        Until(button, 1);
        Wait(0.5);
        EXPECT_FALSE(IsVisible("btn_sendMail"));
        Tap(button);
        Until("NoticePopup/btn_confirm", 1);
        Wait(0.5);
        EXPECT_EQ(Overflowing(), std::vector<std::string>());
        Tap("NoticePopup/btn_confirm");
        Wait(0.5);
        EXPECT_FALSE(IsVisible("NoticePopup")) << button;
        EXPECT_TRUE(IsVisible("OptionPopup")) << "the settings wait beneath";
        Back();
        Wait(0.5);
    }
    // Neither button may have opened anything outside the game.
    EXPECT_TRUE(static_cast<VirtualDevice&>(Device::Instance()).Opened.empty());

    // With an address set, the same button opens it instead of the notice.
    Settings::Instance().PrivacyUrl = "https://brindlemoor.test/privacy";
    UIPopups::ShowOptionPopup(1);
    TapWhenShown("btn_privacy");
    EXPECT_EQ(static_cast<VirtualDevice&>(Device::Instance()).Opened,
              std::vector<std::string>{Settings::Instance().PrivacyUrl});
}

TEST_F(Account, TheSupportPageNamesEachWayOfSigningIn) {
    Start("mid");
    // The order counts: the last row expects the text that the row before it left behind.
    const std::pair<eAuthType, const char*> kinds[] = {
        {eAuthType::Anonymous, "Not signed in"},
        {eAuthType::Google, "Player account"},
        {eAuthType::Email, "Email"},
        {eAuthType::GameCenter, "Game Center"},
        // An account that has not signed in leaves the last text.
        {eAuthType::None, "Game Center"},
    };
    for (const auto& [kind, name] : kinds) {
        AccountMgr::Instance().AuthType = kind;
        UIPopups::ShowOptionPopup(1);
        Until("txt_currentLogin", 1);
        EXPECT_EQ(TextOf("txt_currentLogin"), fmt::format("Account: <color=#EA5A00>{}</color>", name))
            << EnumName(kind);
        // Only a guest is offered the login button.
        EXPECT_EQ(IsVisible("btn_login"), kind == eAuthType::Anonymous) << EnumName(kind);
        // Closed each time, so that the next kind is read from a freshly opened page.
        Back();
        Wait(0.5);
    }
}

}  // namespace
