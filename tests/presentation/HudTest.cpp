/*
 * Tests the figures, badges, messages and hints that lie over the town, and the ads and cloud
 * saves reached from there. Much of it turns on the gap between the model, which is credited at
 * once, and the screen, which follows when the flying pictures land. A wait of 0.1 looks into that
 * gap, and one of a second or more looks past it. Failures of ads and cloud are brought about
 * through the Working switches of Device.
 */
#include <fmt/format.h>
#include <spdlog/logger.h>

#include <regex>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"
#include "foundation/text/StrUtil.h"
#include "model/customers/CustomersData.h"
#include "model/staff/ToutData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/device/Device.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/messages/TipMessage.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/notices/NoticeMgr.h"
#include "presentation/particles/ParticleHand.h"
#include "presentation/popups/UIPopups.h"
#include "support/PlayTest.h"

namespace {

class HudTest : public PlayTest {
protected:
    void SetUp() override { Start("after-tutorial"); }

    static WealthData& Wallet() { return *Data().Wealth; }

    // Walks the whole scene, so a hand that shows up anywhere is counted, not only the expected
    // one.
    static std::vector<const Node*> ShownHands() {
        std::vector<const Node*> hands;
        for (const Node* node : Scene::Instance().Root().Subtree()) {
            if (node->IsActive() && node->Get<ParticleHand>()) hands.push_back(node);
        }
        return hands;
    }

    /// The hand's picture on the screen, without the clear margin round it.
    static Rect HandArea(const Node& hand) {
        // The picture has to be the hand's first child. Its area is shrunk about its center: 100
        // by 100 counts as 70 by 70, with 15 taken off each side.
        const Node& picture = *hand.Children().front();
        const Rect area = Widgets::ScreenRect(picture, picture.LocalRect());
        return Rect::Around(area.Center(), area.Size() * 0.7f);
    }

    // See looks each figure up by name, so all of them have to be on the screen when this is
    // called.
    static void ExpectClearOf(const Node& hand, std::initializer_list<std::string_view> figures) {
        for (const std::string_view figure : figures) {
            EXPECT_FALSE(HandArea(hand).Overlaps(See(figure).Area)) << hand.Name << " covers " << figure;
        }
    }

    static void FlyGems(int gems) { Util::AddItemShowEffect(eAsset::Gem, gems, Util::ScreenMiddle(), 5); }
};

TEST_F(HudTest, GemsAreCreditedAtOnceAndCountedUpAsTheyLand) {
    for (const int gems : {10, 4, 7}) {
        const unsigned before = Wallet().Gem;
        FlyGems(gems);
        EXPECT_EQ(Wallet().Gem, before + gems);
        Wait(0.1);
        // Holding 100 and given 10, the wallet has 110 at once while the text still says 100. It
        // says 110 only after the landing.
        EXPECT_EQ(TextOf("txt_gem"), std::to_string(before));
        Wait(1);
        EXPECT_EQ(TextOf("txt_gem"), std::to_string(before + gems));
    }
}

TEST_F(HudTest, WhatIsSpentWhileGemsFlyComesOutOfThemFirst) {
    const struct {
        unsigned Held, Flying, Spent, ShownAfterSpending, ShownAfterLanding;
    } cases[] = {{0, 100, 100, 0, 0}, {50, 100, 120, 30, 30}, {50, 100, 30, 50, 120}};
    for (const auto& [held, flying, spent, afterSpending, afterLanding] : cases) {
        Wallet().Gem = held;
        // Writing the field tells nobody, so the event is raised to bring the text in line before
        // the flight begins.
        Wallet().OnUpdateGem.Raise();
        FlyGems(static_cast<int>(flying));
        Wait(0.1);
        EXPECT_EQ(TextOf("txt_gem"), std::to_string(held));
        Wallet().SubtractGem(spent);
        EXPECT_EQ(TextOf("txt_gem"), std::to_string(afterSpending));
        Wait(1.5);
        EXPECT_EQ(TextOf("txt_gem"), std::to_string(afterLanding));
        EXPECT_EQ(Wallet().Gem, afterLanding);
    }
}

TEST_F(HudTest, HonorAndEnergyInTheAirAreShownAsTheyLand) {
    ToutData& tout = *Data().InGame->Tout;
    tout.RemainingEnergy = 0;
    GoUpWealthEffect::Instance().ShowEffectToToutEnergy(4, Util::ScreenMiddle());
    EXPECT_EQ(tout.RemainingEnergy, 4);
    EXPECT_EQ(TextOf("_btnTout/txt_energy"), fmt::format("0/{}", ToutData::MAX_ENERGY));
    Wait(1.5);
    EXPECT_EQ(TextOf("_btnTout/txt_energy"), fmt::format("4/{}", ToutData::MAX_ENERGY));

    const int level = Wallet().TownLevel;
    // Just the honor missing for the next rank. The table starts with what level 1 needs, hence
    // the index one below the level.
    const std::uint64_t toNextRank = WealthData::TOWNLEVEL_NEED_HONOR.at(level - 1) - Wallet().RemainingHonor;
    GoUpWealthEffect::Instance().ShowEffectToHonor(5, Util::ScreenMiddle(), BigValue{toNextRank});
    // The rank rises at once, but its popup has to wait until the honor has landed.
    EXPECT_EQ(Wallet().TownLevel, level + 1);
    Wait(0.1);
    EXPECT_FALSE(IsVisible("TownRankUpPopup"));
    Wait(1.5);
    EXPECT_TRUE(IsVisible("TownRankUpPopup"));
}

TEST_F(HudTest, WhatIsInFlightIsPaidOnceOnQuittingOrLeaving) {
    const unsigned before = Wallet().Gem;
    FlyGems(10);
    // Leaves in mid-flight. The gems may be neither lost nor paid again on landing, and the same
    // goes for the restart below.
    Away(5);
    EXPECT_EQ(Wallet().Gem, before + 10);
    FlyGems(10);
    Restart();
    EXPECT_EQ(Wallet().Gem, before + 20);
}

TEST_F(HudTest, AFlightStillInTheAirSurvivesACrash) {
    const unsigned before = Wallet().Gem;
    FlyGems(10);
    Wait(0.1);
    // Launches again with the gems still in the air, so they have to be in the save already.
    Launch({});
    Settle();
    EXPECT_EQ(Wallet().Gem, before + 10);
}

TEST_F(HudTest, OnlyAnAdWatchedToItsEndPays) {
    int paid = 0;
    AdsMgr::Instance().ShowAd([&paid] { ++paid; }, eAdsList::WatchAdsGem);
    Wait(2);
    Tap("HouseAd/btn_close");
    // Time enough for a reward that came late after all to show in the count.
    Wait(6);
    EXPECT_EQ(paid, 0);

    AdsMgr::Instance().ShowAd([&paid] { ++paid; }, eAdsList::WatchAdsGem);
    // The back key must neither cut the ad short nor bring up the question whether to quit. The ad
    // runs on and pays once.
    Back();
    Wait(6);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(IsVisible("QuitPopup"));
}

TEST_F(HudTest, AnAdThatFailsToLoadIsLoggedWithItsUnit) {
    const spdlog::level::level_enum level = Log::Logger().level();
    // Lets debug lines through while the ad fails. The logger is shared, so its old level is put
    // back before anything is checked.
    Log::Logger().set_level(spdlog::level::debug);
    Device::Instance().Working.Ads = false;
    AdsMgr::Instance().ShowAd({}, eAdsList::WatchAdsGem);
    Wait(0.1);
    Log::Logger().set_level(level);
    // The unit has to appear as 16 hexadecimal digits at the end of the line.
    const std::regex failure("Ads Loaded Fail : 0 : [0-9a-f]{16}\\n");
    EXPECT_TRUE(std::ranges::any_of(Log::RecentLines(),
                                    [&](const std::string& line) { return std::regex_search(line, failure); }));
}

TEST_F(HudTest, ATicketSkipsOneAd) {
    ToutData& tout = *Data().InGame->Tout;
    tout.RemainingEnergy = 0;
    Wallet().AdsSkipTicket = 1;
    UIPopups::ShowChargeEnergyPopup();
    Wait(0.4);
    Tap("_btnShowAds");
    // The ticket takes the place of the ad: none appears, the one ticket is used up, and the
    // energy is filled as if the ad had been watched.
    EXPECT_FALSE(IsVisible("HouseAd/btn_close"));
    Wait(3);
    EXPECT_EQ(Wallet().AdsSkipTicket, 0u);
    EXPECT_TRUE(tout.IsEnergyFull());
}

TEST_F(HudTest, AFailedCloudSaveFreesItsButton) {
    Tap("btn_menu");
    Wait(0.4);
    Device::Instance().Working.Cloud = false;
    Tap("btn_cloudSave");
    Wait(0.5);
    // A failed save must leave neither the sign of saving nor a message of success.
    EXPECT_FALSE(IsVisible("_cloudSaving"));
    EXPECT_FALSE(IsVisible("_defaultMessasge"));

    Device::Instance().Working.Cloud = true;
    // The same button again: were it still held by the failed save, the message would not come.
    Tap("btn_cloudSave");
    Wait(0.5);
    EXPECT_EQ(TextOf("_defaultMessasge"), StrUtil::ToI2("SaveDataToCloud"));
}

TEST_F(HudTest, BadgesFollowTheWallet) {
    const NoticeMgr& notices = NoticeMgr::Instance();
    // Passes a copy, so that the amount cannot change while the cash it was read from is being
    // reduced.
    Wallet().SubtractCash(BigValue(Wallet().Cash));
    EXPECT_FALSE(notices.IsOn(eBadge::BuildingList));
    Wallet().AddCash(1e30);
    // No frame runs in between, so the badge has to follow the wallet within the call itself.
    EXPECT_TRUE(IsVisible("_btnBuildingList/ImgNotice"));

    Wallet().AddItem(eAsset::LeafRewardTicket_B, 1);
    EXPECT_TRUE(IsVisible("btn_shop/ImgNotice"));
    Wallet().ConsumeItem(eAsset::LeafRewardTicket_B, 1);
    EXPECT_FALSE(IsVisible("btn_shop/ImgNotice"));

    Wallet().AddItem(eAsset::AutoToutTicket, 1);
    EXPECT_TRUE(IsVisible("_btnAutoTout/ImgNotice"));
}

TEST_F(HudTest, APopupSendsATipAway) {
    TipMessage::Instance().ShowDisrupter();
    Wait(2);
    EXPECT_TRUE(IsVisible("TipMessage/txt_message"));
    // With nothing open, the back key brings up the question whether to quit, and that popup
    // drives the tip away.
    Back();
    Wait(1);
    EXPECT_FALSE(IsVisible("TipMessage/txt_message"));
}

TEST_F(HudTest, VisitorsNewsWaitsForThePopupsAndGivesWayToThem) {
    const auto news = [] { return UIMessages::IsShowingDefaultMessage(); };
    UIPopups::ShowStaffListPopup();
    Wait(0.6);
    // Raised while the staff list is open, so the news has to be kept until the list closes.
    Data().InGame->Customers->OnMessage.Raise("A visitor's news", 3, 0);
    Wait(1);
    EXPECT_FALSE(news()) << "it waits while a popup is open";
    Back();
    Wait(1);
    EXPECT_TRUE(news());
    UIPopups::ShowStaffListPopup();
    Wait(0.2);
    EXPECT_FALSE(news()) << "it gives way to a popup that opens";

    Back();
    Wait(0.6);
    // Shown directly and not through the visitors' event. Only the latter kind gives way when a
    // popup opens.
    UIMessages::ShowDefaultMessage("An answer to a tap");
    UIPopups::ShowStaffListPopup();
    Wait(0.2);
    EXPECT_TRUE(news()) << "what the player asked for stays";
}

}  // namespace

namespace {

// The level-up hint and the megaphone's come one at a time, each beside what it points at, and no number is covered.
TEST_F(HudTest, HintHandsComeOneAtATimeAndLeaveTheFiguresInSight) {
    const std::initializer_list<std::string_view> FIGURES{"txt_levelUpCost", "txt_level", "txt_placeNum",
                                                          "_btnTout/txt_energy"};
    // After the wait, the one hand shown is that of `hand`, clear of the figures when they are all on screen.
    const auto expectOnlyTheHandOf = [&](std::string_view hand, double wait, bool figuresShown = false) {
        Wait(wait);
        // An ASSERT, because front() below needs a hand to be there. It leaves only the lambda,
        // not the test.
        ASSERT_EQ(ShownHands().size(), 1u) << hand;
        // Compares the nodes themselves, so the right number of hands with the wrong one shown
        // still fails.
        EXPECT_EQ(ShownHands().front(), See(hand).At) << hand;
        if (figuresShown) ExpectClearOf(*ShownHands().front(), FIGURES);
    };
    expectOnlyTheHandOf("btn_fastLevelUp/_hand", 12, true);

    // Past the levels it hints at, the megaphone's hint takes its turn.
    Data().InGame->Sites[0].Floors[0].StoreLevel = 5;
    // The store's level was written straight into the model. The coin is a change of the wallet
    // for the HUD to react to.
    Wallet().AddCash(1);
    expectOnlyTheHandOf("_btnTout/_Hand", 12, true);

    // It gives way when the level-up hint comes back, and comes back when that one goes.
    Data().InGame->Sites[0].Floors[0].StoreLevel = 1;
    Wallet().AddCash(1);
    // One second is enough here, where a hint that starts afresh is given 12.
    expectOnlyTheHandOf("btn_fastLevelUp/_hand", 1);
    // Spent below the price, the level-up button goes and the megaphone's hand comes; money again brings the button
    // back with its hand, and the megaphone's goes in the same frame.
    const BigValue cash = Wallet().Cash;
    // The cash was copied first, so the same sum can be given back below.
    Wallet().SubtractCash(cash);
    expectOnlyTheHandOf("_btnTout/_Hand", 12);
    Wallet().AddCash(cash);
    // After only 0.1 seconds exactly one hand may be left, so the two must not overlap even
    // briefly.
    expectOnlyTheHandOf("btn_fastLevelUp/_hand", 0.1);
    Data().InGame->Sites[0].Floors[0].StoreLevel = 5;
    Wallet().AddCash(1);
    expectOnlyTheHandOf("_btnTout/_Hand", 12);

    // Its hint is done once the megaphone is used.
    Tap("_btnTout");
    Wait(1);
    EXPECT_EQ(ShownHands().size(), 0u);
}

}  // namespace
