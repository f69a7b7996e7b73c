/*
 * Drives the developer panel by touch and checks its effect on the records, the clock and the
 * stored save. OpenPanel launches with the Developer setting on, which the plain Start used by the
 * first test leaves out. Press then finds an operation by its caption, and the tests compare the
 * live records before and after, or again after a restart.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "foundation/time/TimeMgr.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/store/PreferenceStore.h"
#include "support/PlayTest.h"

namespace {

class DebugPanelTest : public PlayTest {
protected:
    void OpenPanel() {
        Launch({.Settings = {.Player = "player", .Developer = true},
                .Town = SharePath("source/tests/towns/after-tutorial.json")});
        Settle();
        Tap("btn_menu");
        Wait(0.5);
        Tap("btn_debug");
        Wait(0.5);
    }

    /// The button whose caption this is.
    void Press(std::string_view caption) {
        for (const auto& button : See("Operations").At->Children()) {
            if (button->GetBelow<Text>()->GetText() == caption) return Tap(button->WorldPosition());
        }
        // FAIL returns from Press alone, so the test itself carries on after a missing caption.
        FAIL() << "no button says " << caption;
    }
};

TEST_F(DebugPanelTest, PlayersAreNotOfferedIt) {
    Start("after-tutorial");
    Tap("btn_menu");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("btn_option"));
    EXPECT_FALSE(IsVisible("btn_debug"));
}

TEST_F(DebugPanelTest, ChangesTheWalletAndTheClockAndStopsTimeAtZero) {
    OpenPanel();
    Data().Wealth->Cash = 1000;
    Press("Cash x10");
    Press("Halve cash");
    // 1000 x 10 is 10000, and half of that is 5000.
    EXPECT_EQ(Data().Wealth->Cash, 5000);

    const DateTime lastReset = Data().Additional->LastDailyResetTime;
    const DateTime before = TimeMgr::Now();
    Press("Clock +1 day");
    // The daily reset is left to happen in the frames after the clock jumps.
    Wait(2);
    EXPECT_GE(TimeMgr::Now(), before.AddDays(1));
    EXPECT_GT(Data().Additional->LastDailyResetTime, lastReset);

    for (int i = 0; i < 3; ++i) Press("Slower");
    EXPECT_EQ(TextOf("txt_gameSpeed"), "현재 게임 속도 : x0.0");
    // One press from zero must show x0.5. Had the extra Slower presses been counted below zero, a
    // single Faster would not reach it.
    Press("Faster");
    EXPECT_EQ(TextOf("txt_gameSpeed"), "현재 게임 속도 : x0.5");
}

TEST_F(DebugPanelTest, EveryButtonTwiceLeavesATownThatLoads) {
    OpenPanel();
    for (int round = 0; round < 2; ++round) {
        for (const auto& button : See("Operations").At->Children()) {
            Tap(button->WorldPosition());
            Wait(0.3);
        }
    }
    for (const auto& quest : Data().Additional->DailyQuest.Quests) EXPECT_TRUE(quest.IsEnoughCnt());
    Restart();
    EXPECT_TRUE(Data().UnreadableRecords.empty());
    for (const SiteData& site : Data().InGame->Sites) EXPECT_TRUE(site.IsBuildComplete());
    for (const FacilityData* facility : Data().InGame->Facility->All()) EXPECT_TRUE(facility->IsBuilt());
}

TEST_F(DebugPanelTest, DeletingQuitsAndNothingIsWrittenBack) {
    OpenPanel();
    // Saves first, so that there is a stored town for the deletion to remove.
    Data().BothSave();
    Wait(1);
    Tap("btn_delete");
    Wait(1);
    ASSERT_TRUE(HasQuit());
    // Opening the game again looks at the store after the quit, when a late save would have put
    // the key back.
    Relaunch();
    EXPECT_FALSE(PreferenceStore::Instance().HasKey("InGameData"));
}

}  // namespace
