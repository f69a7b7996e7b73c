/*
 * Buys from the shop's tabs with gems, tickets and ads, and checks both the price and the goods.
 * Tests write the wallet's fields directly and note the expected totals before buying. Open,
 * TapAndAgree and FinishDraw carry a purchase from the shop button to its end, with waits for the
 * popups between. Costume draws are judged by the total of pieces owned, and restarts show that a
 * purchase was saved.
 */
#include "model/costumes/CostumesData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/device/Device.h"
#include "presentation/popups/PopupMgr.h"
#include "support/OperatorAccess.h"
#include "support/PlayTest.h"

namespace {

class ShopTest : public PlayTest {
protected:
    static WealthData& Wallet() { return *Data().Wealth; }

    void Open(const std::string& tab) {
        Tap("btn_shop");
        Wait(0.5);
        // The shop opens on the gem tab, so only the others need a tap: "wealth" becomes
        // "btn_wealthTab".
        if (tab != "gem") Tap("btn_" + tab + "Tab");
        Wait(0.5);
    }

    void TapAndAgree(std::string_view button) {
        Tap(button);
        Wait(0.5);
        Tap("btn_yes");
        Wait(0.5);
    }

    void WatchAd() { Wait(8); }

    void FinishDraw() {
        // The confirm button comes at the end of a draw's show, so its arrival marks the draw as
        // finished.
        Until("ShopPopup/btn_confirm", 6);
        Tap("ShopPopup/btn_confirm");
        Wait(0.5);
    }

    /// The clock starts at 10:00.
    void PassDailyReset() { Away(23 * 3600); }

    // The visitor gets each costume by reference, so a test can set piece counts this way as well
    // as read them.
    static void ForEachCostume(const std::function<void(CostumeData&)>& visit) {
        for (const eCostumeType type : EnumValues<eCostumeType>()) {
            std::ranges::for_each(Data().InGame->Costumes->GetCostumes(type), visit);
        }
    }

    // Whichever costumes a draw picks, the difference between two of these sums is the number of
    // pieces it gave.
    static unsigned Pieces() {
        unsigned sum = 0;
        ForEachCostume([&sum](const CostumeData& costume) { sum += costume.TotalPieceCnt; });
        return sum;
    }
};

TEST_F(ShopTest, GemAdsPayTenFiveTimesADayAndTakeNoTicket) {
    Start("mid");
    Wallet().Gem = 0;
    Wallet().AdsSkipTicket = 1;
    Open("gem");
    for (unsigned views = 1; views <= 5; ++views) {
        TapAndAgree("btn_adsGem");
        WatchAd();
        EXPECT_EQ(Wallet().Gem, 10 * views);
    }
    EXPECT_EQ(Wallet().AdsSkipTicket, 1u);
    // The text counts down to the reset. From 10:00 a little under 23 hours are left, which is why
    // the 23 hours of PassDailyReset go past it.
    EXPECT_TRUE(TextOf("txt_adsGemRemainingCnt").starts_with("22:5"));
    Tap("btn_adsGem");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("AdsYesNoPopup"));

    PassDailyReset();
    EXPECT_NE(TextOf("txt_adsGemRemainingCnt").find("5</color> / 5"), std::string::npos);
}

TEST_F(ShopTest, BundlesTakeATicketBeforeGems) {
    Start("mid");
    Wallet().Gem = 150;
    Wallet().CashRewardTicket_A = Wallet().LeafRewardTicket_A = 0;
    Wallet().CashRewardTicket_B = 1;
    const BigValue cash = Wallet().Cash + Data().InGame->AverageAllSiteFee * 1800;
    const BigValue leaf = Wallet().Leaf + Data().InGame->Facility->AverageStallFee * 600;
    Open("wealth");

    // The index counts from zero among buttons of the same name, so this is the second cash
    // bundle, which takes ticket B and pays 1800 fees.
    TapAndAgree("_cashItems/btn_purchase[1]");
    Wait(3);
    EXPECT_EQ(Wallet().Cash, cash);
    EXPECT_EQ(Wallet().CashRewardTicket_B, 0u);
    EXPECT_EQ(Wallet().Gem, 150u);

    Tap("_cashItems/btn_purchase[1]");
    Wait(0.5);
    // With the ticket gone the price is in gems, and 150 are too few, so the shop does not even
    // ask.
    EXPECT_FALSE(IsVisible("YesNoPopup")) << "it now costs 200 gems";

    TapAndAgree("_leafItems/btn_purchase");
    Wait(3);
    EXPECT_EQ(Wallet().Leaf, leaf);
    // There is no leaf ticket, so this bundle took 100 of the 150 gems.
    EXPECT_EQ(Wallet().Gem, 50u);
}

TEST_F(ShopTest, ABundleIsStoredAndInTheCloudTheMomentItIsBought) {
    Start("mid");
    Wallet().Gem = 150;
    Wallet().CashRewardTicket_A = 1;
    Wallet().LeafRewardTicket_A = 0;
    const BigValue cash = Wallet().Cash + Data().InGame->AverageAllSiteFee * 600;
    const BigValue leaf = Wallet().Leaf + Data().InGame->Facility->AverageStallFee * 600;
    // Each is killed while its coins fly: the first is paid with a ticket, the second with gems.
    for (const std::string_view bundle : {"_cashItems/btn_purchase", "_leafItems/btn_purchase"}) {
        Open("wealth");
        Tap(bundle);
        Wait(0.5);
        Tap("btn_yes");
        // TapAndAgree would wait half a second here; the short wait keeps the relaunch close to
        // the moment of purchase.
        Wait(0.1);
        const nlohmann::json cloud = OperatorAccess().Get(OperatorAccess::Home() + "/Wealth");
        Launch({});
        Settle();
        // The cloud was read before the relaunch and the wallet after it, so equality means that
        // both held the finished purchase at the kill.
        EXPECT_EQ(cloud, nlohmann::json::parse(Wallet().GetJsonData())) << bundle;
    }
    EXPECT_EQ(Wallet().Cash.ToString(), cash.ToString());
    EXPECT_EQ(Wallet().Leaf.ToString(), leaf.ToString());
    EXPECT_EQ(Wallet().CashRewardTicket_A, 0u);
    EXPECT_EQ(Wallet().Gem, 50u);
}

TEST_F(ShopTest, LeafBundlesWaitForAStall) {
    Start("after-tutorial");
    Open("wealth");
    EXPECT_TRUE(IsVisible("_leafLock"));
    EXPECT_FALSE(IsVisible("_leafItems"));
}

TEST_F(ShopTest, AGemDrawIsSavedBeforeItsShowWhichCannotBeLeft) {
    Start("mid");
    // One gem short of the price of 300, so the button cannot be tapped until the next gem is
    // added.
    Wallet().Gem = 299;
    const unsigned before = Pieces();
    Open("costume");
    EXPECT_THROW(Tap("btn_gacha"), std::runtime_error);
    Wallet().AddGem(1);

    Device::Instance().Working.Network = false;
    Tap("btn_gacha");
    Wait(0.5);
    Tap("ConfirmPopup/btn_confirm");
    // Without a network the draw is refused before anything is spent.
    EXPECT_EQ(Wallet().Gem, 300u);
    Device::Instance().Working.Network = true;

    Tap("btn_gacha");
    // Read straight after the tap, without a frame in between: the pieces have to be booked before
    // the show starts.
    const unsigned after = Pieces();
    EXPECT_GE(after - before, 27u);
    EXPECT_LE(after - before, 39u);
    // None of these three attempts may leave the show, so the chest is still there after them.
    Back();
    Tap(Vec2{5, 5});
    Tap("btn_gemTab");
    EXPECT_TRUE(IsVisible("img_chest"));

    Restart();
    EXPECT_EQ(Wallet().Gem, 0u);
    EXPECT_EQ(Pieces(), after);
}

TEST_F(ShopTest, PicksBeyondTheLastCostumePayGems) {
    Start("mid");
    // Every costume is full at 550 pieces but one, which lacks two, so nearly all of the draw has
    // nowhere to go.
    ForEachCostume([](CostumeData& costume) { costume.TotalPieceCnt = costume.CostumeKey == "Apron4" ? 548 : 550; });
    Wallet().Gem = 600;
    Open("costume");
    Tap("btn_gacha");
    Until("_gacha1Obj", 3);
    FinishDraw();
    EXPECT_EQ(Pieces(), 30 * 550u);
    const unsigned gems = Wallet().Gem;
    // The draw takes 300 of the 600 gems, and the surplus picks pay back 270 to 310, which leaves
    // 570 to 610.
    EXPECT_GE(gems, 300 + 200 + 70u);
    EXPECT_LE(gems, 300 + 200 + 110u);

    Tap("btn_gacha");
    // There are gems enough for another draw, but with every costume full none is sold.
    EXPECT_EQ(Wallet().Gem, gems);
}

TEST_F(ShopTest, AdDrawsLockAfterFiveUntilTheReset) {
    Start("mid");
    Wallet().AdsSkipTicket = 4;
    Open("costume");
    for (int draw = 0; draw < 5; ++draw) {
        const unsigned before = Pieces();
        TapAndAgree("_btnShowAds");
        // Four tickets cover the first four draws, so only the fifth has an ad to sit through.
        if (draw == 4) WatchAd();
        Back();
        FinishDraw();
        EXPECT_GE(Pieces() - before, 9u);
        EXPECT_LE(Pieces() - before, 13u);
    }
    EXPECT_EQ(Wallet().AdsSkipTicket, 0u);
    EXPECT_TRUE(IsVisible("btn_showAdsLock"));
    EXPECT_FALSE(IsVisible("ShopPopup/_btnShowAds"));

    PassDailyReset();
    EXPECT_TRUE(IsVisible("ShopPopup/_btnShowAds"));
}

}  // namespace
