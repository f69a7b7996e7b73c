#include "foundation/text/StrUtil.h"
#include "minigames/framework/MiniGameMgr.h"
#include "minigames/prep/UIPrepIngredientsGame.h"
#include "minigames/tour/TourItems.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/PrepIngredientsGameData.h"
#include "model/quests/GameEvents.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "support/PlayTest.h"
#include "town/customers/CustomerController.h"
#include "town/guests/Guest.h"

namespace {

class MiniGames : public PlayTest {
protected:
    void SetUp() override { Start("full"); }

    static int Clears(eGuest guest) { return Data().InGame->Customers->GetGuest(guest).MiniGameClearCount; }
    static std::string Wallet() { return Data().Wealth->GetJsonData(); }

    /// Brings the guest to town, and taps it once it stands waiting.
    void Meet(eGuest guest) {
        CustomerController::Instance().SpawnGuest(guest);
        Wait(25);
        CameraMgr::Instance().SetMainCameraPos(
            CustomerController::Instance().GetGuest(guest).GetNode().WorldPosition());
        Tap(EnumName(guest));
        Wait(0.5);
    }

    void ExpectTheTownBack() {
        Wait(2);
        EXPECT_FALSE(MiniGameLink::IsPlaying());
        EXPECT_TRUE(PopupMgr::Instance().IsPossibleRemovePopup && PopupMgr::Instance().IsPossibleClickBackBtn);
        Tap("btn_menu");
        Wait(0.5);
        Back();
    }

    /// Picks cards until the game is decided, and says whether it was won.
    bool PlayCards() {
        while (!IsVisible("_result")) IsVisible("btn_card") ? Tap("btn_card") : Wait(0.5);
        Wait(0.5);
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
        return IsVisible("_getRewardBtn");
    }

    /// Of what a card game can pay.
    static std::map<eAsset, BigValue> Holdings() {
        const WealthData& wallet = *Data().Wealth;
        return {{eAsset::Cash, wallet.Cash},
                {eAsset::Leaf, wallet.Leaf},
                {eAsset::Gem, wallet.Gem},
                {eAsset::PureHonor, wallet.PureHonor}};
    }

    void TakeOfflineReward() {
        Wait(2);
        Tap("OfflineRewardPopup/btn_getReward");
        Wait(0.5);
    }

    void CleanFood() {
        Wait(1);
        while (IsVisible("_touchPoints")) Tap("_touchPoints");
    }
};

}  // namespace

TEST_F(MiniGames, CardGamesPayOnlyAWinAndOnlyOnClosing) {
    for (const eGuest guest : {eGuest::GuestCardGameA, eGuest::GuestCardGameB}) {
        std::set<bool> outcomes;
        for (int game = 0; game < 12 && outcomes.size() < 2; ++game) {
            const int clears = Clears(guest);
            bool sentAway = false;
            const auto show = guest == eGuest::GuestCardGameA ? &MiniGameMgr::ShowCardGameHigher
                                                              : &MiniGameMgr::ShowCardGamePickFirst;
            (MiniGameMgr::Instance().*show)([&] { sentAway = true; });
            Back();
            ASSERT_TRUE(MiniGameLink::IsPlaying());

            const bool won = PlayCards();
            outcomes.insert(won);
            EXPECT_EQ(Clears(guest), clears + won);
            Tap(won ? "_getRewardBtn" : "_closeBtn");
            Frame();
            EXPECT_EQ(IsVisible("GoUpWealthObj"), won);
            EXPECT_TRUE(sentAway);
            ExpectTheTownBack();
        }
        EXPECT_EQ(outcomes.size(), 2u);
    }
}

TEST_F(MiniGames, ACardGuestPaysWhatItShowedOrTwiceThatForAnAd) {
    Data().Wealth->AddItem(eAsset::AdsSkipTicket, 1);
    for (const auto& [guest, times] : {std::pair{eGuest::GuestCardGameA, 1}, {eGuest::GuestCardGameB, 2}}) {
        for (Meet(guest); !PlayCards(); Meet(guest)) {
            Tap("_closeBtn");
            Wait(40);
        }
        const std::string shown = TextOf("txt_resultDescription");
        const auto before = Holdings();
        Tap(times == 1 ? "_getRewardBtn" : "_getRewardShowAdsBtn");
        Wait(1.5);
        EXPECT_TRUE(std::ranges::any_of(Holdings(), [&](const auto& held) {
            const BigValue paid = (held.second - before.at(held.first)) / times;
            return paid > 0 && shown.find(ConvertUnit::ToCash(paid) + "<") != std::string::npos;
        })) << shown;
        ExpectTheTownBack();
        Wait(40);
        EXPECT_FALSE(CustomerController::Instance().GetGuest(guest).IsActive());
    }
}

TEST_F(MiniGames, APopupWaitsForTheGameAndThenTheTownCanBeDraggedAgain) {
    Meet(eGuest::GuestSnakesLadders);
    UIPopups::ShowQuitPopup();
    EXPECT_FALSE(IsVisible("QuitPopup"));
    Tap("_btnClose");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("QuitPopup"));
    Back();
    CameraMgr::Instance().ResetMainCameraPos();
    Drag({1300, 700}, {1000, 700}, 0.3);
    EXPECT_GT(CameraMgr::Instance().GetMainCameraPos().x, 1);
}

TEST_F(MiniGames, TheLadderPaysAllThreeEvenWhenClosedRightAfterItsAd) {
    const auto play = [this](double secondsBeforeClosing) {
        Start("full");
        Data().Wealth->AddItem(eAsset::AdsSkipTicket, 1);
        Meet(eGuest::GuestSnakesLadders);
        Wait(3);
        Tap("btn_choices[1]");
        Until("_result", 10);
        Wait(0.5);
        Tap("_btnShowAds");
        Wait(secondsBeforeClosing);
        Tap("btn_getReward");
        ExpectTheTownBack();
        return Wallet();
    };
    EXPECT_EQ(play(0), play(0.6));
}

TEST_F(MiniGames, MolesCanBeMissedAndThenAllCaught) {
    const int clears = Clears(eGuest::GuestWhackAMole);
    Meet(eGuest::GuestWhackAMole);
    Tap("btn_accept");
    Wait(1);
    Until("_failed", 61);
    Wait(0.6);
    Tap("btn_getReward");
    EXPECT_EQ(Clears(eGuest::GuestWhackAMole), clears);
    ExpectTheTownBack();

    UIPopups::ShowWhackAMolePopup(0, false);
    Wait(0.5);
    Tap("btn_accept");
    while (IsVisible("_moles")) {
        const Vec2 from = See("_researcher").Area.Center();
        Drag(from, See("_moles").Area.Center(), 0.3);
        Wait(2);
    }
    Wait(2);
    Tap("_success/btn_getReward");
    EXPECT_EQ(Clears(eGuest::GuestWhackAMole), clears + 1);
    ExpectTheTownBack();
    MiniGameMgr::Instance().CloseMiniGame();
}

TEST_F(MiniGames, PrepTurnsChancesIntoFoodAndAReturningChanceLeavesTheFoodAlone) {
    const auto stock = Data().Wealth->TotalFoodStock();
    Tap("btn_menu");
    Wait(0.5);
    Tap("btn_prep");
    while (PrepRecord().GameChance > 0) {
        CleanFood();
        Back();
        Wait(2.2);
    }
    EXPECT_EQ(Data().Wealth->TotalFoodStock(), stock + PrepIngredientsGameData::MAX_CHANCE);

    Tap("btn_chargeEnergyShowAds");
    Wait(0.5);
    Back();
    EXPECT_TRUE(MiniGameLink::IsPlaying());
    Tap("btn_foodStorage");
    Wait(0.5);
    Back();

    Away(2 * 3600 + 10);
    Wait(1);
    Tap("_touchPoints");
    const std::string progress = TextOf("txt_progress");
    Away(2 * 3600 + 10);
    EXPECT_EQ(PrepRecord().GameChance, 2);
    EXPECT_EQ(TextOf("txt_progress"), progress);
    Back();
    while (IsVisible("OfflineRewardPopup")) TakeOfflineReward();
    ExpectTheTownBack();
}

TEST_F(MiniGames, AnAdRefillsAPrepChanceAndChancesComeBackAcrossARestart) {
    int counted = 0;
    GameEvents::Instance().OnPrepIngredientsClear.Add(&Data(), [&counted] { ++counted; });
    while (PrepRecord().GameChance > 0) PrepRecord().UsedGameChance();
    MiniGameMgr::Instance().ShowPrepIngredientsGame();
    Wait(0.5);
    Tap("btn_chargeEnergyShowAds");
    Wait(0.5);
    Tap("AdsYesNoPopup/btn_yes");
    Until("_touchPoints", 7);
    CleanFood();
    Wait(2.2);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(PrepRecord().GameChance, 0);

    Restart(5 * 3600);
    EXPECT_EQ(PrepRecord().GameChance, 2);
}

TEST_F(MiniGames, ATourRunsOnAcrossARestartAndPaysOnce) {
    CustomerData* rabbit = &Data().InGame->Customers->GetCustomer(eCustomer::Rabbit);
    rabbit->IntimacyTotalExp = 0;
    rabbit->SetIntimacyLevel();
    const auto open = [this] {
        Tap("btn_menu");
        Wait(0.5);
        Tap("btn_tour");
        Wait(0.5);
    };
    open();
    Tap("btn_tourist");
    Tap("btn_playGame");
    while (!IsVisible("_touring")) {
        Back();
        Tap("btn_move");
        Wait(0.7);
    }

    Restart(3 * 3600);
    TakeOfflineReward();
    open();
    Wait(2);
    rabbit = &Data().InGame->Customers->GetCustomer(eCustomer::Rabbit);
    const auto gained = rabbit->IntimacyTotalExp;
    EXPECT_GE(gained, 1);
    Tap("btn_confirm");
    EXPECT_TRUE(IsVisible("_customerPanel"));
    Back();
    open();
    EXPECT_EQ(rabbit->IntimacyTotalExp, gained);
}
