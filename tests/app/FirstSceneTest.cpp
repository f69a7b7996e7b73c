#include "app/GameMgr.h"
#include "app/driver/Commands.h"
#include "app/first_scene/LoadScene.h"
#include "engine/render/Atlases.h"
#include "engine/render/Display.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "model/save/AuthData.h"
#include "platform/device/Device.h"
#include "support/PlayTest.h"

using FirstScene = PlayTest;

TEST_F(FirstScene, NeedsTheNetworkThenTheTermsOnce) {
    Launch({});
    Device::Instance().Working.Network = false;
    Until("_checkInternet", 1);
    Wait(0.5);
    EXPECT_TRUE(Display::Instance().IsScreenSleepAllowed());
    Device::Instance().Working.Network = true;
    Tap("btn_confirm");

    Until("TermsAndConditionsPopup", 2);
    Wait(0.5);
    EXPECT_THROW(Tap("btn_play"), std::runtime_error);
    Tap("toggle_privacy");
    Tap("btn_play");
    UntilPlayable();
    EXPECT_FALSE(Display::Instance().IsScreenSleepAllowed()) << "the town runs by itself, untouched";

    Relaunch();
    UntilPlayable();
    EXPECT_TRUE(Data().Auth->IsAgreeTermsAndCondition);
    EXPECT_FALSE(Data().Auth->IsAgreePushNotice);
}

TEST_F(FirstScene, TheDriverPicturesItAndRefusesNonsense) {
    Launch({.Settings = {.Width = 472, .Height = 216}});
    const TemporaryFolder folder;
    const std::string picture = folder.Path() / "terms.png";
    EXPECT_EQ(Obey(*this, "until btn_agreeAndPlay 2"), R"({"ok":true})");
    EXPECT_EQ(Obey(*this, "shot " + picture), R"({"ok":true})");
    EXPECT_GT(std::filesystem::file_size(picture), 20'000u);
    const std::vector<std::string> nonsense{"",          "dance",       "tap nothing",
                                            "wait soon", "set rain on", "shot " + picture + ".txt"};
    for (const std::string& line : nonsense) {
        EXPECT_TRUE(Obey(*this, line).starts_with(R"({"ok":false,"error":)")) << line;
    }
    EXPECT_FALSE(std::filesystem::exists(picture + ".txt"));

    // What a faded-out popup holds is not seen, however opaque it is itself.
    Node& terms = *See("TermsAndConditionsPopup").At;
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
    for (int townFrames = 0; townFrames < 60;) {
        Frame();
        for (const DrawList::Call& call : Display::Instance().Batch().Calls) {
            for (const Texture* texture : call.Textures) {
                if (!texture || texture->File.empty()) continue;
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
    for (std::vector<Node*> nodes = Scene::Instance().Root().Subtree(); !nodes.empty();) {
        const Prefab* prefab = nodes.back()->Get<Prefab>();
        nodes.pop_back();
        if (prefab) std::ranges::copy(prefab->Make(prefab->GetNode()).Subtree(), std::back_inserter(nodes));
    }
}
