/*
 * Drives a running town by taps, wheel turns and the back key, and checks how popups stack, wait
 * their turn, cover one another and close. Popups are asked for through UIPopups, while PopupMgr
 * holds the open stack and lets waiting ones in. Time passes through Wait, so a check right after
 * a call sees the state before any animation. The tests begin from the "after-tutorial" start,
 * except where one calls Start again.
 */
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "model/wealth/RewardItemInfo.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/dialogs/ConfirmPopup.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/settings/SavingPopup.h"
#include "support/PlayTest.h"

namespace {

class PopupTest : public PlayTest {
protected:
    void SetUp() override { Start("after-tutorial"); }

    // The point lies near a corner, outside the popups' panels, so the tap lands on what surrounds
    // them; the wait gives the closing time to finish.
    void TapBeside() {
        Tap(Vec2{20, 20});
        Wait(0.4);
    }
};

// The mouse wheel glides the list under it as a drag would, across or down, and stops at its ends; over the town it
// zooms.
TEST_F(PopupTest, TheWheelScrollsTheListUnderItAndZoomsTheTown) {
    Start("full");
    // Each entry pairs the taps that lead to a list with the list's path; the second opens the
    // quests and then changes the tab.
    const std::vector<std::pair<std::vector<std::string_view>, std::string_view>> lists{
        {{"_btnBuildingList"}, "BuildingListPopup/_scrollRect"},
        {{"btn_quest", "tabBtn_achievement"}, "QuestPopup/_scrollRect"},
    };
    for (const auto& [taps, name] : lists) {
        SCOPED_TRACE(name);
        for (const std::string_view tap : taps) {
            Tap(tap);
            Wait(0.5);
        }
        const ScrollView& list = *See(name).At->Get<ScrollView>();
        const Vec2 middle = See(name).Area.Center();
        const float start = list.Offset();
        Wheel(middle, -2);
        Wait(2);
        const float turned = list.Offset();
        EXPECT_GT(turned, start + 100);
        // A further turn must still add to the offset, which shows that the first one had not
        // already run into the end.
        Wheel(middle, -1);
        Wait(2);
        EXPECT_GT(list.Offset(), turned);
        // Ten steps back outweigh the three forward, so without a stop at the top the offset would
        // pass zero.
        Wheel(middle, 10);
        Wait(2);
        EXPECT_EQ(list.Offset(), 0);
        Back();
        Wait(0.5);
    }
    // Over a popup, but not its list, the town behind it stays as it is, even behind one that leaves the camera free.
    Away(3 * 3600);
    ASSERT_TRUE(IsVisible("OfflineRewardPopup"));
    const float zoom = CameraMgr::Instance().GetOrthographicSize();
    Wheel(Vec2{20}, 3);
    Wait(1);
    EXPECT_EQ(CameraMgr::Instance().GetOrthographicSize(), zoom);
    Tap("OfflineRewardPopup/btn_getReward");
    Wait(2);
    // The point is 300 away from the button's centre, over the bare town, so the same turn that
    // did nothing above now zooms in.
    Wheel(See("btn_quest").Area.Center() - Vec2{0, 300}, 3);
    Wait(1);
    EXPECT_LT(CameraMgr::Instance().GetOrthographicSize(), zoom);
}

TEST_F(PopupTest, StacksQueuesAndClosesByBlindAndBackKey) {
    Tap("btn_menu");
    // With the menu open, the confirm popup goes on top of it at once, while the quit popup waits
    // until the stack is empty.
    UIPopups::ShowQuitPopup();
    UIPopups::ShowConfirmPopup("Over the menu");
    Wait(0.4);
    EXPECT_FALSE(IsVisible("btn_menu"));
    EXPECT_FALSE(IsVisible("QuitPopup"));
    // Tap throws when its target cannot be reached, which proves that the menu underneath takes no
    // input.
    EXPECT_THROW(Tap("btn_option"), std::runtime_error);

    TapBeside();
    EXPECT_FALSE(IsVisible("ConfirmPopup"));
    EXPECT_TRUE(IsVisible("FunctionPopup"));

    Back();
    Wait(0.4);
    EXPECT_TRUE(IsVisible("QuitPopup"));

    Back();
    Wait(0.4);
    EXPECT_TRUE(IsVisible("btn_menu"));
}

TEST_F(PopupTest, ClosingAllSparesThoseThatWereWaiting) {
    Tap("btn_menu");
    UIPopups::ShowConfirmPopup("Over the menu");
    UIPopups::ShowQuitPopup();
    // Closes the menu and the confirm popup together; the quit popup was still waiting, so it
    // survives and comes in by itself.
    PopupMgr::Instance().PopupClean();
    Wait(0.4);
    EXPECT_FALSE(IsVisible("FunctionPopup"));
    Tap("QuitPopup/btn_quit");
    Wait(2);
    EXPECT_TRUE(HasQuit());
}

TEST_F(PopupTest, ClosingByNameLetsNothingIn) {
    UIPopups::ShowConfirmPopup("First");
    UIPopups::ShowQuitPopup();
    // Unlike PopupClean, this leaves the stack empty right after the call, though the quit popup
    // had been asked for.
    PopupMgr::Instance().RemovePopup(&UIPopups::Get<ConfirmPopup>());
    EXPECT_TRUE(PopupMgr::Instance().IsStackClean());
}

TEST_F(PopupTest, OnlyItsOwnButtonClosesTheReviewDialog) {
    UIPopups::ShowRatePopup();
    Wait(0.4);
    Back();
    TapBeside();
    // Finding this button proves that neither the back key nor the tap beside closed the dialog.
    // The next Back then meets no popup and asks to quit.
    Tap("RatePopup/btn_close");
    Back();
    Wait(0.4);
    EXPECT_TRUE(IsVisible("QuitPopup"));
}

TEST_F(PopupTest, TheDeletionDialogOpensOverWhatWasWaiting) {
    Tap("btn_menu");
    Wait(0.4);
    Tap("btn_option");
    Until("btn_deleteData", 5);
    UIPopups::ShowQuitPopup();
    Tap("btn_deleteData");
    Wait(0.4);
    EXPECT_TRUE(IsVisible("DeleteAuthPopup"));
    Tap("DeleteAuthPopup/btn_cancel");
    Wait(0.4);
    EXPECT_TRUE(IsVisible("QuitPopup"));
}

TEST_F(PopupTest, TheMenuGivesWayToAMiniGame) {
    Tap("btn_menu");
    Wait(0.4);
    MiniGameLink::Instance().ShowCardGameHigher({});
    Wait(0.4);
    EXPECT_TRUE(PopupMgr::Instance().IsStackClean());
    MiniGameLink::Instance().CloseMiniGame();
    Wait(0.4);
    EXPECT_FALSE(IsVisible("FunctionPopup"));

    // Shown again, it listens once: the game's start closes only the top popup.
    Tap("btn_menu");
    UIPopups::ShowConfirmPopup("Over the menu");
    Wait(0.4);
    // Raised by hand, with no game started. A menu that had subscribed at both showings would
    // close two popups here, itself included.
    MiniGameLink::Instance().OnPlayMiniGame.Raise();
    Wait(0.4);
    EXPECT_FALSE(IsVisible("ConfirmPopup"));
    EXPECT_TRUE(IsVisible("FunctionPopup"));
}

TEST_F(PopupTest, AnAnnouncementClosesItselfAfterFortySecondsInSight) {
    UIPopups::ShowConfirmPopup("News");
    const Popup& news = UIPopups::Get<ConfirmPopup>();
    UIPopups::Instance().ShowTimerClose(news);
    Wait(20);
    EXPECT_TRUE(IsVisible("_timerClose/txt_description"));

    // What opens over it stays, with no countdown drawn over it, and no other popup stops the countdown.
    UIPopups::ShowSavingPopup();
    // Sixty seconds exceed the twenty that are left, so a countdown that ran on while covered
    // would have closed the news.
    Wait(60);
    EXPECT_TRUE(IsVisible("SavingPopup"));
    EXPECT_FALSE(IsVisible("_timerClose/txt_description"));
    UIPopups::Instance().CloseTimerClose(UIPopups::Get<SavingPopup>());
    PopupMgr::Instance().RemovePopup();

    // 20 + 19.8 makes 39.8 seconds in sight, just short of forty; the next 0.4 brings 40.2.
    Wait(19.8);
    EXPECT_TRUE(IsVisible("ConfirmPopup"));
    EXPECT_TRUE(IsVisible("_timerClose/txt_description"));
    Wait(0.4);
    EXPECT_FALSE(IsVisible("ConfirmPopup"));
    EXPECT_FALSE(IsVisible("_timerClose/txt_description"));
}

TEST_F(PopupTest, EachRewardRowPunchesWholeAndComesBackToItsSize) {
    // The second showing catches a scale left over from the first.
    for (int shown = 0; shown < 2; ++shown) {
        UIPopups::ShowGetRewardPopup("Prize", {{eAsset::Gem, 5}, {eAsset::Gem, 7}}, false);
        Wait(0.1);
        const Node& icon = *See("GetRewardPopup/img_icon").At;
        const Node& row = *icon.Parent();
        EXPECT_EQ(row.Scale, Vec2{1});
        Wait(0.6);
        EXPECT_GT(row.Scale.x, 1.01f) << "the row, icon and amount together";
        EXPECT_EQ(icon.Scale, Vec2{1});
        Wait(1);
        EXPECT_EQ(row.Scale, Vec2{1});
        Tap("GetRewardPopup/btn_confirm");
        Wait(0.5);
    }
}

}  // namespace
