/*
 * Plays the game from its first launch to the running town, checking what the player must agree to
 * on the way and what is drawn and built once the town is up. Each test starts a game through the
 * fixture with Launch or Start, lets game time pass with Wait, Until or Frame, and touches nodes
 * by name with Tap. Results are read from the game's data, the visible nodes, the virtual device
 * or the list of draw calls. Several tests open the game a second time, so that what was stored
 * can be told from what was only in memory.
 */
#include "app/GameMgr.h"
#include "app/driver/Commands.h"
#include "app/first_scene/LoadScene.h"
#include "engine/render/Atlases.h"
#include "engine/render/Display.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "model/save/AuthData.h"
#include "platform/device/VirtualDevice.h"
#include "platform/settings/Settings.h"
#include "presentation/popups/UIPopups.h"
#include "support/OperatorAccess.h"
#include "support/PlayTest.h"

using FirstScene = PlayTest;

TEST_F(FirstScene, NeedsTheNetworkThenTheTermsOnce) {
    Launch({});
    // The network goes down after Launch but before the first frames are waited for, so the check
    // for it finds none.
    Device::Instance().Working.Network = false;
    Until("_checkInternet", 1);
    Wait(0.5);
    EXPECT_TRUE(Display::Instance().IsScreenSleepAllowed());
    Device::Instance().Working.Network = true;
    Tap("btn_confirm");

    Until("TermsAndConditionsPopup", 2);
    Wait(0.5);
    // Tap throws when the button cannot be tapped, so the throw is what shows that play stays shut
    // until toggle_privacy is on.
    EXPECT_THROW(Tap("btn_play"), std::runtime_error);
    Tap("toggle_privacy");
    Tap("btn_play");
    UntilPlayable();
    EXPECT_FALSE(Display::Instance().IsScreenSleepAllowed()) << "the town runs by itself, untouched";

    // No Tap follows this launch: reaching the town at all shows that the terms were not asked for
    // again. The push consent is still false because toggle_pushNotice was left alone.
    Relaunch();
    UntilPlayable();
    EXPECT_TRUE(Data().Auth->IsAgreeTermsAndCondition);
    EXPECT_FALSE(Data().Auth->IsAgreePushNotice);
}

TEST_F(FirstScene, ReadShowsTheGamesOwnNoticeWithoutAnAddress) {
    Launch({});
    Until("btn_review", 5);
    Wait(0.5);
    // Set before the notice is opened and checked at the very end, so both trips to the notice and
    // back have to leave this choice as it was.
    Tap("toggle_pushNotice");
    Tap("btn_review");
    Until("_notice/btn_closeNotice", 1);
    EXPECT_FALSE(IsVisible("TermsAndConditionsPopup"));
    EXPECT_EQ(Overflowing(), std::vector<std::string>());
    Tap("btn_closeNotice");
    Until("btn_review", 1);
    Wait(0.5);
    EXPECT_THROW(Tap("btn_play"), std::runtime_error) << "the terms come back as they were left";
    Tap("btn_review");
    Until("_notice/btn_closeNotice", 1);
    Back();
    Until("btn_review", 1);  // the back key leaves the notice too
    EXPECT_FALSE(IsVisible("_notice"));

    // With an address set, the same button hands it to the device in place of opening the notice.
    // Opened must hold exactly this one entry, so the two earlier taps may not have sent anything
    // there.
    Settings::Instance().PrivacyUrl = "https://brindlemoor.test/privacy";
    Tap("btn_review");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("_notice"));
    EXPECT_EQ(static_cast<VirtualDevice&>(Device::Instance()).Opened,
              std::vector<std::string>{Settings::Instance().PrivacyUrl});
    Tap("toggle_privacy");
    Tap("btn_play");
    UntilPlayable();
    EXPECT_TRUE(Data().Auth->IsAgreePushNotice);
}

// Promotional notices are as easy to refuse in the settings as to accept on the first screen, and each change says
// when.
TEST_F(FirstScene, TheSettingsWithdrawAndGiveThePromotionalConsentWithItsDate) {
    // Each row gives the message for withdrawing first and the one for agreeing second, the order
    // in which the loop below taps. The date is fixed text, so it has to match the day on the
    // clock of the game that Start opens.
    const std::pair<const char*, std::pair<const char*, const char*>> languages[] = {
        {"en",
         {"On 1 June 2026 you withdrew your consent to event and offer notifications.",
          "On 1 June 2026 you agreed to event and offer notifications."}},
        {"ko", {"2026. 6. 1. 광고성 정보 수신 동의를 철회했어요.", "2026. 6. 1. 광고성 정보 수신에 동의했어요."}},
    };
    for (const auto& [language, messages] : languages) {
        Start("mid", language);
        // Consent is given before the popup is opened, so that the first tap on the toggle is a
        // withdrawal.
        Data().Auth->IsAgreePushNotice = true;
        UIPopups::ShowOptionPopup(0);
        Until("toggle_pushNotice", 1);
        Wait(0.5);
        ASSERT_TRUE(Data().Auth->IsAgreePushNotice);
        Tap("toggle_pushNotice");
        Wait(0.2);
        EXPECT_EQ(TextOf("_defaultMessasge"), messages.first);
        EXPECT_FALSE(Data().Auth->IsAgreePushNotice);
        // Leaves the change time to reach the cloud's record, which is read before the restart can
        // load anything back from it.
        Wait(1);
        EXPECT_EQ(OperatorAccess().Get(OperatorAccess::Home() + "/Auth/IsAgreePushNotice"), false)
            << "else the cloud's copy would give the consent back";

        Restart();
        EXPECT_FALSE(Data().Auth->IsAgreePushNotice) << language;
        EXPECT_TRUE(Data().Auth->IsAgreeTermsAndCondition);
        UIPopups::ShowOptionPopup(0);
        Until("toggle_pushNotice", 1);
        Wait(0.5);
        Tap("toggle_pushNotice");
        Wait(0.2);
        EXPECT_EQ(TextOf("_defaultMessasge"), messages.second);
        EXPECT_TRUE(Data().Auth->IsAgreePushNotice);
    }
}

TEST_F(FirstScene, TheDriverPicturesItAndRefusesNonsense) {
    Launch({.Settings = {.Width = 472, .Height = 216}});
    const TemporaryFolder folder;
    const std::string picture = folder.Path() / "terms.png";
    EXPECT_EQ(Obey(*this, "until btn_agreeAndPlay 2"), R"({"ok":true})");
    EXPECT_EQ(Obey(*this, "shot " + picture), R"({"ok":true})");
    // At four bytes a pixel, 472 by 216 is 407,808 bytes. A picture of one flat colour would
    // compress to far less than 20,000, so this size means that something was drawn.
    EXPECT_GT(std::filesystem::file_size(picture), 20'000u);
    const std::vector<std::string> nonsense{"",          "dance",       "tap nothing",
                                            "wait soon", "set rain on", "shot " + picture + ".txt"};
    // Bad input has to come back as an answer with an error in it; an exception leaving Obey would
    // end the test at that line.
    for (const std::string& line : nonsense) {
        EXPECT_TRUE(Obey(*this, line).starts_with(R"({"ok":false,"error":)")) << line;
    }
    EXPECT_FALSE(std::filesystem::exists(picture + ".txt"));

    // What a faded-out popup holds is not seen, however opaque it is itself.
    Node& terms = *See("TermsAndConditionsPopup").At;
    // Just above zero, so a check for exactly zero would not be enough to hide the button.
    terms.Alpha = 0.005f;
    EXPECT_FALSE(IsVisible("btn_agreeAndPlay"));
    terms.Alpha = 1;
    EXPECT_TRUE(IsVisible("btn_agreeAndPlay"));
}

// Else the town's first frames would wait for their pages, after the loading screen has stood idle.
TEST_F(FirstScene, TheTownDrawsOnlyArtThatWasLoadedBeforeIt) {
    // Long enough away for the offline reward to greet the player.
    Launch({.Now = DateTime::Parse("06/01/2026 10:26:00"), .Town = SharePath("source/tests/towns/full.json")});
    std::set<const Texture*> loaded;
    for (const char* atlas : LoadScene::TOWN_ATLASES)
        std::ranges::copy(Atlases::Instance().PagesOf(atlas), std::inserter(loaded, loaded.end()));
    // Frames drawn while loading do not advance the counter, so the loop lasts as long as loading
    // does and then for 60 frames of the town.
    for (int townFrames = 0; townFrames < 60;) {
        Frame();
        for (const DrawList::Call& call : Display::Instance().Batch().Calls) {
            for (const Texture* texture : call.Textures) {
                if (!texture || texture->File.empty()) continue;
                // Whatever the loading screen draws is in memory by then, so it joins the set;
                // once the town runs, the set is closed and every texture with a file must be in
                // it.
                if (GameMgr::Instance().IsInitFinish) {
                    EXPECT_TRUE(loaded.contains(texture)) << texture->File;
                } else {
                    loaded.insert(texture);
                }
            }
        }
        if (GameMgr::Instance().IsInitFinish) ++townFrames;
    }
}

// A prefab is only built when it is first wanted, which may be hours into a game.
TEST_F(FirstScene, EveryPrefabOfTheTownBuilds) {
    Start("full");
    // A work list: it starts with every node of the scene, and the nodes of each prefab built are
    // added, so prefabs inside prefabs are built as well. Nothing is compared; a prefab that
    // cannot be built fails the test by throwing.
    for (std::vector<Node*> nodes = Scene::Instance().Root().Subtree(); !nodes.empty();) {
        const Prefab* prefab = nodes.back()->Get<Prefab>();
        // Removed before the copy below, which appends to the same vector and would leave another
        // node at the back.
        nodes.pop_back();
        if (prefab) std::ranges::copy(prefab->Make(prefab->GetNode()).Subtree(), std::back_inserter(nodes));
    }
}
