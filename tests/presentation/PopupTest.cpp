#include "presentation/dialogs/ConfirmPopup.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "support/PlayTest.h"

namespace {

class PopupTest : public PlayTest {
protected:
    void SetUp() override { Start("after-tutorial"); }

    void TapBeside() {
        Tap(Vec2{20, 20});
        Wait(0.4);
    }
};

TEST_F(PopupTest, StacksQueuesAndClosesByBlindAndBackKey) {
    Tap("btn_menu");
    UIPopups::ShowQuitPopup();
    UIPopups::ShowConfirmPopup("Over the menu");
    Wait(0.4);
    EXPECT_FALSE(IsVisible("btn_menu"));
    EXPECT_FALSE(IsVisible("QuitPopup"));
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
    PopupMgr::Instance().RemovePopup(&UIPopups::Get<ConfirmPopup>());
    EXPECT_TRUE(PopupMgr::Instance().IsStackClean());
}

TEST_F(PopupTest, OnlyItsOwnButtonClosesTheReviewDialog) {
    UIPopups::ShowRatePopup();
    Wait(0.4);
    Back();
    TapBeside();
    Tap("RatePopup/btn_close");
    Back();
    Wait(0.4);
    EXPECT_TRUE(IsVisible("QuitPopup"));
}

TEST_F(PopupTest, AnAnnouncementClosesItselfAfterFortySeconds) {
    UIPopups::ShowConfirmPopup("News");
    UIPopups::Instance().ShowTimerClose();
    Wait(39.8);
    EXPECT_TRUE(IsVisible("ConfirmPopup"));
    Wait(0.4);
    EXPECT_FALSE(IsVisible("ConfirmPopup"));
}

}  // namespace
