/*
 * Tests the operator program against a town that a real game has saved. SetUp plays and closes
 * that game, OpenDesk opens the desk on the same settings, and the tests fill in its form and read
 * the verdict shown. To see whether mail arrives, they either swap the desk for a new game in this
 * process or run a game beside it in another one. The later tests cover sign-in to a hosted cloud
 * and wiping the database.
 */
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "model/account/AccountMgr.h"
#include "model/mail/PostBoxData.h"
#include "platform/device/VirtualDevice.h"
#include "support/CloudServer.h"
#include "support/Eventually.h"
#include "support/PlayTest.h"
#include "tools/operator/OperatorDesk.h"

namespace {

/// One player has saved a town to the cloud, and the operator program is open on it.
class OperatorTest : public testing::Test, public Harness {
protected:
    void SetUp() override {
        _settings.DataDir = _shared.Path();
        Harness game;
        game.Launch({.Settings = _settings, .Town = SharePath("source/tests/towns/after-tutorial.json")});
        game.UntilPlayable();
        DataMgr::Instance().BothSave();
        game.Wait(1);
        // Read while the game is still open, since the account goes away with it.
        _userID = AccountMgr::UserID();
        game.Close();
    }

    void OpenDesk(const std::string& email = {}, const std::string& password = {}) {
        // An earlier desk is destroyed here before the new one's services are added, so a test may
        // call this repeatedly.
        _desk.emplace();
        AddEngineServices(*_desk, {1440, 810}, Audio::eOutput::Silent);
        _desk->Add<Settings>(_settings);
        _desk->Add<VirtualDevice>(_settings.DataDir, DateTime(2026, 6, 1, 10).ToLocalTime());
        OperatorDesk::Open(*_desk, email, password);
        Wait(0.2);
    }

    void ReturnToTheGame() {
        // The desk's services must be gone before Launch sets up the game's own. No Town is
        // passed, so the game opens on what the shared folder holds.
        _desk.reset();
        Launch({.Settings = _settings});
        UntilPlayable();
        Wait(5);
    }

    void Fill(std::string_view field, std::string_view text) {
        TextField& input = *See(field).At->Get<TextField>();
        input.SetText(std::string(text));
        // Raised by hand so that the form's listeners hear of the edit, such as the one that drops
        // a checked ID.
        input.OnChange.Raise();
    }

    std::string Press(std::string_view button, std::string_view verdict) {
        Tap(button);
        Wait(0.2);
        return See(verdict).At->Get<Text>()->GetText();
    }
    std::string Send() { return Press("btn_send", "txt_result"); }
    bool Finds(std::string_view userID) {
        Fill("if_userID", userID);
        return Press("btn_check", "txt_matched").find("유저 정보있음") != std::string::npos;
    }

    TemporaryFolder _shared;
    SettingValues _settings{.Player = "player"};
    std::string _userID;
    // Declared last and so destroyed first, while the folder that holds its data still exists.
    std::optional<Services> _desk;
};

constexpr const char* REFUSED = "잘못된 데이터";

TEST_F(OperatorTest, OnlyAValidFormIsSent) {
    OpenDesk();
    // Time span, count and expected verdict. Counts from 0 to 9999 pass and their neighbours -1
    // and 10000 are refused, while a negative time span is accepted.
    const std::tuple<const char*, const char*, const char*> cases[]{
        {"7", "0", "Success"},  {"1.12:00:00", "9999", "Success"}, {"06:00", "1", "Success"},
        {"-1", "1", "Success"}, {"7", "10000", REFUSED},           {"7", "-1", REFUSED},
        {"soon", "1", REFUSED}, {"9999999", "1", REFUSED}};
    for (const auto& [lasts, cnt, result] : cases) {
        Fill("if_timespan", lasts);
        Fill("if_cnt", cnt);
        EXPECT_EQ(Send(), result) << lasts << ", " << cnt;
    }

    Fill("if_timespan", "7");
    Fill("if_description", "News for everyone");
    ASSERT_EQ(Send(), "Success");
    ReturnToTheGame();
    const PostBoxData::Mails& box = DataMgr::Instance().PostBox->OfficialPostBox;
    ASSERT_FALSE(box.empty());
    // Four of the cases above were sent as well, so the box may hold several mails. The last by
    // key is the one checked.
    EXPECT_EQ(box.rbegin()->second.Description, "News for everyone");
}

TEST_F(OperatorTest, PersonalMailNeedsACheckedIdAndReachesTheGame) {
    OpenDesk();
    Tap("btn_personal");
    Tap("btn_asset");
    Tap("Gem");
    Fill("if_timespan", "7");
    Fill("if_cnt", "12");
    Tap("if_description");
    Type("A gift from the town hall");
    // The last two would lead back to the real player's record if the text were simply joined into
    // a path, so they must be refused as IDs.
    for (const std::string& wrong : {std::string(), std::string("nobody"), _userID + "/Auth/..", _userID + "/"}) {
        EXPECT_FALSE(Finds(wrong)) << wrong;
        EXPECT_EQ(Send(), REFUSED);
    }
    ASSERT_TRUE(Finds(_userID));
    // Nothing but the ID changes after a successful check, so the refusal can come from that edit
    // alone.
    Fill("if_userID", "somebody-else");
    EXPECT_EQ(Send(), REFUSED) << "an edit clears the check";

    ASSERT_TRUE(Finds(_userID));
    EXPECT_EQ(Send(), "Success");
    Fill("if_timespan", "7");
    EXPECT_EQ(Send(), REFUSED) << "no asset is chosen now";

    ReturnToTheGame();
    EXPECT_NE(DataMgr::Instance().GetUserData().find("A gift from the town hall"), std::string::npos);
}

TEST_F(OperatorTest, MailShowsInARunningGame) {
    const std::filesystem::path answers = _shared.Path() / "answers";
    const std::filesystem::path driver = SharePath("../../bin/brindlemoor-drive");
    const std::string command = fmt::format("'{}' --player player --data-dir '{}' > '{}'", driver.string(),
                                            _shared.Path().string(), answers.string());
    // popen gives a one-way pipe, here to the game's input, which is why its answers go to a file.
    // The deleter is pclose, which also waits for the process to end.
    std::unique_ptr<FILE, int (*)(FILE*)> game(popen(command.c_str(), "w"), pclose);
    std::fputs("wait 10\n", game.get());
    // Without the flush the command would stay in this process's buffer and the game would not see
    // it.
    std::fflush(game.get());
    OpenDesk();
    std::error_code notYet;
    // The first answer in the file shows that the game is up. file_size reports failure through
    // notYet and then returns a huge number, so the size alone would pass while the file is
    // missing.
    ASSERT_TRUE(Eventually([&] { return std::filesystem::file_size(answers, notYet) > 0 && !notYet; }));

    Tap("btn_personal");
    ASSERT_TRUE(Finds(_userID));
    Fill("if_timespan", "7");
    Fill("if_description", "Sent while you played");
    ASSERT_EQ(Send(), "Success");

    std::fputs("wait 5\nrecords\n", game.get());
    // Closes the game's input and waits for it to exit, so the file is complete when it is read.
    game.reset();
    EXPECT_NE(ReadFile(answers).find("Sent while you played"), std::string::npos);
}

TEST_F(OperatorTest, AHostedCloudTakesMailFromItsOperatorAlone) {
    const CloudServer server;
    // Must come before OpenDesk, which hands a copy of the settings to the desk.
    server.PointAt(_settings);
    for (const auto& [password, result] : {std::pair{"a guess", "Fail"}, {CloudServer::OPERATOR_PASSWORD, "Success"}}) {
        OpenDesk(CloudServer::OPERATOR_EMAIL, password);
        Fill("if_timespan", "7");
        // Tapped directly instead of through Send, whose fixed 0.2 seconds may be too short for a
        // server's reply.
        Tap("btn_send");
        const Text& verdict = *See("txt_result").At->Get<Text>();
        ASSERT_TRUE(Eventually([&] { return !verdict.GetText().empty(); }));
        EXPECT_EQ(verdict.GetText(), result);
    }
}

TEST_F(OperatorTest, TheWipeWaitsForAConfirmationThatNamesTheDatabase) {
    OpenDesk();
    // Declining comes first, while the player is still there to be found. After the wipe the same
    // search must fail.
    for (const bool confirm : {false, true}) {
        Tap("btn_wipePage");
        Tap("btn_wipe");
        EXPECT_NE(TextOf("txt_question").find(_settings.DatabaseAddress()), std::string::npos);
        Tap(confirm ? "btn_yes" : "btn_no");
        Tap("btn_personal");
        EXPECT_EQ(Finds(_userID), !confirm);
    }
}

}  // namespace
