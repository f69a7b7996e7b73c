/*
 * Plays through popups, gem flights, cloud saving, ads and badges in a running town, and checks
 * what the player ends up seeing and owning. Actions go in by taps or straight through the
 * managers, and results are read from the wallet, the screen or the popup stack. Payments are
 * checked to the exact amount, also when their animation is interrupted.
 */
#include "engine/core/Application.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/device/Device.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/notices/NoticeMgr.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "support/PlayTest.h"

namespace {

class Popups : public PlayTest {
protected:
    void SetUp() override { Start("after-tutorial"); }

    static unsigned Gems() { return Data().Wealth->Gem; }
    static void FlyGems(int gems, int icons) {
        Util::AddItemShowEffect(eAsset::Gem, gems, Util::ScreenMiddle(), icons);
    }
};

}  // namespace

TEST_F(Popups, StackQueueAndCloseByBlindAndBackKey) {
    Tap("btn_menu");
    UIPopups::ShowQuitPopup();
    UIPopups::ShowConfirmPopup("On top");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("QuitPopup") || IsVisible("btn_menu"));
    EXPECT_THROW(Tap("btn_option"), std::runtime_error);

    // This point is at the left edge, halfway down on a screen 1080 high, beside the popup.
    Tap({20, 540});
    EXPECT_FALSE(IsVisible("ConfirmPopup"));
    Back();
    EXPECT_TRUE(IsVisible("QuitPopup"));
    Back();
    EXPECT_TRUE(IsVisible("btn_menu"));
}

TEST_F(Popups, CleaningLeavesTheOneThatItLetsIn) {
    Tap("btn_menu");
    UIPopups::ShowQuitPopup();
    PopupMgr::Instance().PopupClean();
    Wait(0.5);
    Tap("btn_quit");
    Wait(2);
    EXPECT_TRUE(HasQuit());
}

TEST_F(Popups, AnAnnouncementClosesItselfAfterFortySeconds) {
    UIPopups::ShowConfirmPopup("News");
    UIPopups::Instance().ShowTimerClose();
    Wait(39.8);
    EXPECT_TRUE(IsVisible("ConfirmPopup"));
    Wait(0.4);
    EXPECT_FALSE(IsVisible("ConfirmPopup"));
}

TEST_F(Popups, AFlightPaysExactlyAlsoWhenCutShort) {
    const unsigned before = Gems();
    FlyGems(10, 5);
    // Four gems on five icons do not divide evenly, yet the sum must be exact: 10 + 4 = 14, paid
    // once the icons have flown.
    FlyGems(4, 5);
    EXPECT_EQ(Gems(), before);
    Wait(2);
    EXPECT_EQ(Gems(), before + 14);
    EXPECT_EQ(TextOf("txt_gem"), std::to_string(before + 14));

    FlyGems(7, 5);
    // Leaving cuts the flight of 7 short and restarting that of 100, and both still pay in full:
    // 14 + 7 + 100 = 121.
    Away(10);
    FlyGems(100, 5);
    Restart();
    EXPECT_EQ(Gems(), before + 121);
}

TEST_F(Popups, AFailedCloudSaveFreesItsButton) {
    Tap("btn_menu");
    Wait(0.5);
    Device::Instance().Working.Cloud = false;
    Tap("btn_cloudSave");
    Wait(1);
    EXPECT_FALSE(IsVisible("_cloudSaving") || IsVisible("_defaultMessasge"));
    Device::Instance().Working.Cloud = true;
    // The second tap works only if the failed save has released the button.
    Tap("btn_cloudSave");
    Until("_defaultMessasge", 2);
}

TEST_F(Popups, OnlyAnAdWatchedToItsEndPays) {
    int rewards = 0;
    AdsMgr::Instance().ShowAd([&] { ++rewards; }, eAdsList::WatchAdsGem);
    Wait(4);
    Tap("HouseAd/btn_close");
    Wait(3);
    EXPECT_EQ(rewards, 0);

    AdsMgr::Instance().ShowAd([&] { ++rewards; }, eAdsList::WatchAdsGem);
    // The back key must not end the running ad, so the reward still comes, and once.
    Back();
    Wait(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(PopupMgr::Instance().IsStackClean());
}

TEST_F(Popups, BadgesFollowTheWallet) {
    WealthData& wallet = *Data().Wealth;
    // Taking away exactly what is there leaves zero cash, with which nothing on the building list
    // is worth a badge.
    wallet.SubtractCash(wallet.Cash);
    EXPECT_FALSE(NoticeMgr::Instance().IsOn(eBadge::BuildingList));
    wallet.AddCash(1e12);
    EXPECT_TRUE(IsVisible("_btnBuildingList/ImgNotice"));

    wallet.AddItem(eAsset::LeafRewardTicket_B, 1);
    EXPECT_TRUE(IsVisible("btn_shop/ImgNotice"));
    wallet.ConsumeItem(eAsset::LeafRewardTicket_B, 1);
    EXPECT_FALSE(IsVisible("btn_shop/ImgNotice"));
}
