#include "app/driver/Commands.h"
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
    Device::Instance().Working.Network = true;
    Tap("btn_confirm");

    Until("TermsAndConditionsPopup", 2);
    Wait(0.5);
    EXPECT_THROW(Tap("btn_play"), std::runtime_error);
    Tap("toggle_privacy");
    Tap("btn_play");
    UntilPlayable();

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
    for (const char* line : {"", "dance", "tap nothing", "wait soon", "set rain on"}) {
        EXPECT_TRUE(Obey(*this, line).starts_with(R"({"ok":false,"error":)")) << line;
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
