/*
 * Plays the guests' games, the food preparation and the rabbit's tours through taps, and checks
 * that the wallet gains what the screen promised. The usual path is a snapshot with Holdings(), a
 * meeting or a menu, the game itself, the prizes read with Shown(), and PaidSince() for the
 * difference. Some tests break that path with Kill() or Reopen() to see whether a reward was saved
 * before it was collected. Both sides are compared as display texts, so rounded prizes are first
 * turned back into exact amounts and summed. SetUp() quiets other income and visitors, which would
 * otherwise blur the difference.
 */
#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "minigames/framework/MiniGameMgr.h"
#include "minigames/prep/UIPrepIngredientsGame.h"
#include "minigames/tour/TourItems.h"
#include "minigames/tour/TouristItemIcon.h"
#include "model/customers/Conversations.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/PrepIngredientsGameData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/AuthData.h"
#include "model/staff/StaffsData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/flights/RewardItem.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"
#include "support/PlayTest.h"
#include "town/customers/CustomerController.h"
#include "town/guests/Guest.h"

namespace {

using Amounts = std::map<eAsset, BigValue>;
/// Amounts as the player reads them, by the asset's name.
using Receipt = std::map<std::string, std::string>;

class MiniGames : public PlayTest {
protected:
    /// Stands for the rabbit's intimacy, which a tour shows as hearts.
    static constexpr eAsset HEARTS = eAsset::None;

    void SetUp() override {
        Start("mid");
        InGameData& town = *Data().InGame;
        // Unhired, because she would carry the shops' takings to the wallet.
        town.Staffs->GetStaff(eStaffType::Site1StaffB).HeartExp = StaffData::NOT_HIRED;
        // Clears the intimacy from the saved town, so that hearts counted later come from the test
        // alone.
        for (GuestData& guest : town.Customers->Guests) guest.IntimacyTotalExp = 0;
        Rabbit().IntimacyTotalExp = 0;
        TourRecord().LevelUp(1);
        // Comes last, so that the town is opened with the changes above already in its data.
        Reopen(0);
    }

    /// Restarts into a town to which only the guests that a test calls for come.
    void Reopen(double secondsAway) {
        // The restart goes first, because the guests to be kept away are those of the town it
        // opens.
        Restart(secondsAway);
        KeepGuestsAway();
    }

    /// Drops the game unsaved, as a kill does, and opens the town again.
    void Kill() {
        // What the data holds after this is what the game had saved by itself, which is how the
        // kill tests tell a kept reward from a lost one.
        Launch({});
        Settle();
        KeepGuestsAway();
    }

    // Stops both the list of guests who may come and the routines at work. Meet() still succeeds,
    // as it asks the controller for its guest directly.
    static void KeepGuestsAway() {
        Data().InGame->Customers->OpendGuestCustomers.clear();
        CustomerController::Instance().StopRoutines();
    }

    static CustomerData& Rabbit() { return Data().InGame->Customers->GetCustomer(eCustomer::Rabbit); }
    static Guest& GuestOf(eGuest guest) { return CustomerController::Instance().GetGuest(guest); }
    static std::int64_t Progress(eQuest quest) {
        return Data().Additional->Achievement.GetAchievement(quest).ProgressCount;
    }

    static Amounts Holdings() {
        WealthData& wallet = *Data().Wealth;
        Amounts held{{eAsset::Cash, wallet.Cash},
                     {eAsset::Leaf, wallet.Leaf},
                     {eAsset::Gem, wallet.Gem},
                     {eAsset::PureHonor, wallet.PureHonor},
                     {HEARTS, Rabbit().IntimacyTotalExp}};
        // try_emplace leaves the entries above as they are, so HEARTS keeps the rabbit's intimacy
        // even though it borrows the value None.
        for (const eAsset item : EnumValues<eAsset>()) held.try_emplace(item, wallet.GetItemCnt(item));
        return held;
    }

    // Lists whatever changed, spending included. A test that uses up a ticket therefore lowers its
    // snapshot first: with 3 tickets before and 1 used, it stores 2 and the ticket drops out. Both
    // maps come from Holdings() and hold the same keys, so at() finds each one.
    static Receipt PaidSince(const Amounts& before) {
        Receipt paid;
        for (const auto& [asset, held] : Holdings()) {
            if (held != before.at(asset)) paid[EnumName(asset)] = ConvertUnit::ToCash(held - before.at(asset));
        }
        return paid;
    }

    /// Cash and leaves are shown rounded, and come in whole average fees.
    static BigValue AmountOf(eAsset asset, const std::string& text) {
        // An icon without a number stands for a single item.
        if (asset != eAsset::Cash && asset != eAsset::Leaf) return text.empty() ? 1 : std::stoi(text);
        const InGameData& town = *Data().InGame;
        const BigValue fee = asset == eAsset::Cash ? town.AverageAllSiteFee : town.Facility->AverageStallFee;
        // Rounded text cannot be read back exactly, so multiples of the fee are tried until one is
        // written the same way. With a fee of 120 and the text for 360, the third try matches and
        // returns 360. If two multiples read alike, the smaller is taken.
        for (int fees = 1; fees < 10'000; ++fees) {
            if (ConvertUnit::ToCash(fee * fees) == text) return fee * fees;
        }
        throw std::runtime_error(text + " is no number of fees");
    }

    /// Adds up the visible prizes of this name, from their icons and texts.
    static Receipt Shown(const std::string& prizes, Amounts sums = {}) {
        // Stops at the first index with no icon in sight, so the prizes must be numbered without a
        // gap. What the caller passes in sums is added to them, such as a heart that has no icon.
        for (int i = 0; const auto icon = FindSight(fmt::format("{}/img_icon[{}]", prizes, i)); ++i) {
            AddUp(sums, *icon->At->Get<Image>(), TextOf(fmt::format("{}/txt_value[{}]", prizes, i)));
        }
        return Total(sums, prizes);
    }

    /// Adds up the prizes under the named node, those not shown yet too.
    static Receipt OnBoard(std::string_view board) {
        Amounts sums;
        // Walks the nodes themselves and reads their Text directly, because a lookup by sight
        // would miss prizes still hidden.
        for (Node* node : See(board).At->Subtree()) {
            if (!node->Get<RewardItem>()) continue;
            AddUp(sums, *node->Find("img_icon")->Get<Image>(), node->Find("txt_value")->Get<Text>()->GetText());
        }
        return Total(sums, board);
    }

    static void AddUp(Amounts& sums, const Image& icon, const std::string& text) {
        // An icon that matches no asset's sprite is taken for hearts.
        eAsset asset = HEARTS;
        for (const eAsset each : EnumValues<eAsset>()) {
            if (WealthSprite::GetAssetSprite(each) == icon.GetSprite()) asset = each;
        }
        // Prizes of one asset add up, so 5 gems and 10 gems become 15.
        sums[asset] += AmountOf(asset, text);
    }

    static Receipt Total(const Amounts& sums, std::string_view prizes) {
        // Without this, a board that showed nothing would agree with a wallet that gained nothing.
        EXPECT_FALSE(sums.empty()) << prizes;
        Receipt total;
        // Rounds once, after the sum. Adding prizes already rounded could give another text than
        // the wallet's difference.
        for (const auto& [asset, sum] : sums) total[EnumName(asset)] = ConvertUnit::ToCash(sum);
        return total;
    }

    /// Brings the guest to town, and taps it once it stands waiting.
    void Meet(eGuest guest) {
        CustomerController::Instance().SpawnGuest(guest);
        // Gives the guest up to 30 seconds to arrive. The camera is then moved onto it, so that
        // the tap finds it in view.
        for (int s = 0; s < 30 && GuestOf(guest).LocatedPlaceType() != ePlaceList::Town; ++s) Wait(1);
        CameraMgr::Instance().SetMainCameraPos(GuestOf(guest).GetNode().WorldPosition());
        Tap(EnumName(guest));
        Wait(0.5);
    }

    void ExpectToLeave(eGuest guest) {
        for (int s = 0; s < 40 && GuestOf(guest).IsActive(); ++s) Wait(1);
        EXPECT_FALSE(GuestOf(guest).IsActive());
    }

    /// The HUD, the back key, taps on the town and the camera.
    void ExpectTheTownBack() {
        Wait(2);
        EXPECT_FALSE(MiniGameLink::IsPlaying());
        CameraMgr& camera = CameraMgr::Instance();
        // A game or a meeting may have left the camera elsewhere, and the stall tapped next has to
        // be in view.
        camera.ResetMainCameraPos();
        // Checked before the tap as well, so that the button seen afterwards is known to come from
        // it.
        EXPECT_FALSE(IsVisible("FacilitySelector/btn_show"));
        Tap("Stall1/_content");
        Wait(0.3);
        EXPECT_TRUE(IsVisible("FacilitySelector/btn_show"));
        const Vec2 from = camera.GetMainCameraPos();
        // The finger goes 300 to the right, which pulls the town along and so moves the camera
        // left.
        Drag({1300, 700}, {1600, 700}, 0.3);
        EXPECT_LT(camera.GetMainCameraPos().x, from.x - 1);
        // Last, because closing a popup frees the camera too.
        Tap("btn_quest");
        Wait(0.5);
        EXPECT_FALSE(PopupMgr::Instance().IsStackClean());
        Back();
        Wait(0.3);
    }

    /// The counters rise only as the coins land, though the wallet holds the reward already.
    static void ExpectCoinsInTheAir() {
        const GoUpWealthEffect& effect = GoUpWealthEffect::Instance();
        // The kinds are summed, so callers need not know which asset was won.
        BigValue flying;
        for (const eAsset kind : {eAsset::Cash, eAsset::Leaf, eAsset::Gem, eAsset::PureHonor})
            flying += effect.InFlight(kind);
        EXPECT_GT(flying, BigValue{});
    }

    /// Picks cards until the game is decided, and says whether it was won.
    bool PlayCards() {
        while (!IsVisible("_result")) IsVisible("btn_card") ? Tap("btn_card") : Wait(0.5);
        Wait(0.5);
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
        // The reward button appears only after a win, so it gives the outcome.
        return IsVisible("_getRewardBtn");
    }

    /// Meets the guest until it has been both beaten and lost to. A win is collected with the button `collect`.
    void WinAndLoseAtCards(eGuest guest, eQuest quest, std::string_view collect, int times) {
        std::set<bool> outcomes;
        // Plays until the set holds both outcomes. Twelve games are the limit, and the count at
        // the end fails if one outcome never came.
        for (int game = 0; game < 12 && outcomes.size() < 2; ++game) {
            // Added before the snapshot, so the ticket itself does not look like a payment.
            Data().Wealth->AddItem(eAsset::AdsSkipTicket, 1);
            const auto wins = Progress(quest);
            Amounts before = Holdings();
            Meet(guest);
            // The back key must not end a running game.
            Back();
            ASSERT_TRUE(MiniGameLink::IsPlaying());

            const bool won = PlayCards();
            outcomes.insert(won);
            const std::string shown = won ? TextOf("txt_resultDescription") : "";
            EXPECT_EQ(Progress(quest), wins + won);
            EXPECT_EQ(PaidSince(before).size(), won ? 1u : 0u) << "a win is paid as it is shown";
            Tap(won ? collect : "_closeBtn");
            if (won) {
                Wait(0.1);
                ExpectCoinsInTheAir();
            }
            ExpectTheTownBack();

            const Amounts after = Holdings();
            // The ad button may have spent the ticket, so tickets are left out of the comparison.
            before[eAsset::AdsSkipTicket] = after.at(eAsset::AdsSkipTicket);
            EXPECT_EQ(PaidSince(before).size(), won ? 1u : 0u);
            for (const auto& [asset, held] : after) {
                // An ad doubles the prize, so the gain is divided before it is looked up: 100 paid
                // with times at 2 must be shown as 50.
                const BigValue paid = (held - before.at(asset)) / times;
                // The "<" that follows the amount in the text is searched for too, so that 5 is
                // not found at the start of 50. Assets that did not change pass at once.
                EXPECT_TRUE(paid == 0 || shown.find(ConvertUnit::ToCash(paid) + "<") != std::string::npos) << shown;
            }
            ExpectToLeave(guest);
        }
        EXPECT_EQ(outcomes.size(), 2u);
    }

    void ClimbTheLadder() {
        Meet(eGuest::GuestSnakesLadders);
        Wait(3);
        Tap("btn_choices[1]");
        Until("_result", 10);
        Wait(0.5);
    }

    void ChaseMoles() {
        // Both places are looked up again on each pass, since the researcher and the moles have
        // moved or gone by then.
        while (IsVisible("_moles")) {
            Drag(See("_researcher").Area.Center(), See("_moles").Area.Center(), 0.3);
            Wait(2);
        }
    }

    void OpenFromMenu(std::string_view button) {
        Tap("btn_menu");
        Wait(0.5);
        Tap(button);
        Wait(0.5);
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

TEST_F(MiniGames, TheHigherCardPaysWhatItShowsForAWin) {
    WinAndLoseAtCards(eGuest::GuestCardGameA, eQuest::WinCardGameA, "_getRewardBtn", 1);
}

TEST_F(MiniGames, PickFirstPaysTwiceWhatItShowedForAnAd) {
    WinAndLoseAtCards(eGuest::GuestCardGameB, eQuest::WinCardGameB, "_getRewardShowAdsBtn", 2);
}

// Killed while the win is on the table, or right after the ad that doubles it: restarted, it is paid as shown, once.
TEST_F(MiniGames, ACardWinIsKeptThroughAKill) {
    for (const auto& [guest, ad] : {std::pair{eGuest::GuestCardGameA, false}, {eGuest::GuestCardGameB, true}}) {
        bool won = false;
        // Lost games are closed and tried again, as only a win has something to keep.
        for (int game = 0; game < 12 && !won; ++game) {
            Data().Wealth->AddItem(eAsset::AdsSkipTicket, 1);
            Amounts before = Holdings();
            Meet(guest);
            Back();
            won = PlayCards();
            if (!won) {
                Tap("_closeBtn");
                ExpectToLeave(guest);
                continue;
            }
            const std::string shown = TextOf("txt_resultDescription");
            if (ad) {
                Tap("_getRewardShowAdsBtn");
                // The ad costs a ticket. Taking it off the snapshot leaves the prize as the only
                // difference.
                before[eAsset::AdsSkipTicket] -= 1;
                ASSERT_NE(MiniGameMgr::Instance().CurrentMiniGame, nullptr) << "killed before the game closes";
            }
            Kill();
            EXPECT_EQ(PaidSince(before).size(), 1u) << EnumName(guest);
            for (const auto& [asset, held] : Holdings()) {
                // The win with the ad was doubled after its text was read, so it is halved to
                // match.
                const BigValue paid = (held - before.at(asset)) / (ad ? 2 : 1);
                EXPECT_TRUE(paid == 0 || shown.find(ConvertUnit::ToCash(paid) + "<") != std::string::npos) << shown;
            }
        }
        EXPECT_TRUE(won) << EnumName(guest);
    }
}

// Closed while a card win is on the table, or straight after it is taken with a new face's card on screen and a
// conversation over it: the game closes and saves, the win is paid once as shown, and the town opens playable.
TEST_F(MiniGames, ACloseRightAfterACardWinSavesAndPaysOnce) {
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken" : "on the table");
        bool won = false;
        for (int game = 0; game < 12 && !won; ++game) {
            const Amounts before = Holdings();
            Meet(eGuest::GuestCardGameA);
            Back();
            won = PlayCards();
            if (!won) {
                Tap("_closeBtn");
                ExpectToLeave(eGuest::GuestCardGameA);
                continue;
            }
            const std::string shown = TextOf("txt_resultDescription");
            if (taken) {
                Tap("_getRewardBtn");
                // The popup and the conversation are piled on the closing game on purpose, and the
                // assertions below make sure both are up when it is shut.
                UIPopups::ShowNewCustomerPopup(Data().InGame->Customers->GetCustomer(eCustomer::Squirrel));
                Wait(0.1);
                ConversationLink::Show(eConversation::RabbitLv1_3);
                Wait(0.3);
                ASSERT_TRUE(IsVisible("NewCustomerPopup"));
                ASSERT_TRUE(IsVisible("Conversation/btn_skip"));
            }
            // Sets the play time a day ahead as a marker. Had the closing not saved, the reopened
            // town would come back with a smaller value.
            const TimeSpan played = Data().Auth->TotalPlayTime + TimeSpan::FromDays(1);
            Data().Auth->TotalPlayTime = played;
            ASSERT_FALSE(HasQuit());
            Reopen(0);
            EXPECT_GE(Data().Auth->TotalPlayTime, played);
            const Receipt paid = PaidSince(before);
            ASSERT_EQ(paid.size(), 1u);
            // Exactly one asset was paid, as asserted just above, so the first entry is the whole
            // receipt.
            EXPECT_NE(shown.find(paid.begin()->second + "<"), std::string::npos) << shown;
            EXPECT_FALSE(MiniGameLink::IsPlaying());
            EXPECT_TRUE(See("_btnBuildingList").CanBeTapped());
        }
        EXPECT_TRUE(won);
    }
}

TEST_F(MiniGames, APopupWaitsForAGameThatIsClosedUnplayed) {
    Meet(eGuest::GuestSnakesLadders);
    UIPopups::ShowQuitPopup();
    // A popup asked for during a game is held back, and comes up once the game has closed.
    EXPECT_FALSE(IsVisible("QuitPopup"));
    Tap("_btnClose");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("QuitPopup"));
    Back();
    ExpectTheTownBack();
    // A game closed before it was played does not count towards the achievement.
    EXPECT_EQ(Progress(eQuest::PlaySnakesLadders), 0);
}

TEST_F(MiniGames, TheLadderPaysThePrizeItShowedAndNextTimeAllThreeForAnAd) {
    // plays counts finished games over both rounds, so the achievement must read 1 and then 2.
    for (int plays = 0; const bool withAd : {false, true}) {
        const Amounts before = Holdings();
        ClimbTheLadder();
        if (withAd) {
            // The ad uses up this ticket again. The two cancel out, and the snapshot needs no
            // correction.
            Data().Wealth->AddItem(eAsset::AdsSkipTicket, 1);
            Tap("_btnShowAds");
            Wait(1);
        }
        // The third prize is on show only after the ad.
        EXPECT_EQ(IsVisible("_rewardItems[2]"), withAd);
        const Receipt shown = Shown("_rewardItems");
        Tap("btn_getReward");
        ExpectTheTownBack();
        EXPECT_EQ(PaidSince(before), shown);
        EXPECT_EQ(Progress(eQuest::PlaySnakesLadders), ++plays);
        ExpectToLeave(eGuest::GuestSnakesLadders);
    }
}

TEST_F(MiniGames, TheLadderPaysAllThreeEvenWhenClosedRightAfterItsAd) {
    const auto play = [this](double secondsBeforeClosing) {
        const Amounts before = Holdings();
        ClimbTheLadder();
        Data().Wealth->AddItem(eAsset::AdsSkipTicket, 1);
        Tap("_btnShowAds");
        Wait(secondsBeforeClosing);
        Tap("btn_getReward");
        ExpectTheTownBack();
        return PaidSince(before);
    };
    const Receipt hurried = play(0);
    // Loads the same town again, so that the patient play starts where the hurried one did. The
    // hurried result has to be stored before this.
    SetUp();
    EXPECT_EQ(hurried, play(0.6));
}

// The ad earns both missed goals at once; the second shows a moment later, and a kill in that moment keeps it.
TEST_F(MiniGames, TheLadderKeepsBothMissedGoalsOfAnAdThroughAKill) {
    Data().Wealth->AddItem(eAsset::AdsSkipTicket, 1);
    Amounts before = Holdings();
    // The ticket is already in the snapshot and the ad will spend it, so it is taken off here.
    before[eAsset::AdsSkipTicket] -= 1;
    ClimbTheLadder();
    Tap("_btnShowAds");
    Wait(0.1);
    // Makes sure that the kill falls in the moment when the last prize is earned but still hidden.
    ASSERT_FALSE(IsVisible("_rewardItems[2]"));
    // Shown() would miss the hidden prize, so the board's nodes are read instead.
    const Receipt all = OnBoard("SnakesLaddersGame");
    Kill();
    EXPECT_EQ(PaidSince(before), all);
    EXPECT_EQ(Progress(eQuest::PlaySnakesLadders), 1);
}

// Killed, or quit, while the result is up, before its coins would have flown: restarted, it is paid as shown, once.
TEST_F(MiniGames, AMolesResultIsKeptThroughAKillOrAQuit) {
    // Three cases: missed then killed, cleared then killed, cleared then quit. Progress carries
    // over between them, so clears expects 0, 1 and 2.
    for (int clears = 0; const auto& [chase, kill] : {std::pair{false, true}, {true, true}, {true, false}}) {
        const Amounts before = Holdings();
        Meet(eGuest::GuestWhackAMole);
        Tap("btn_accept");
        if (chase) ChaseMoles();
        // The round lasts a minute. When no mole is chased the clock has to run out, hence the 61
        // seconds.
        Until("btn_getReward", 61);
        // Lets the prizes come up before they are read, since Shown() counts only those in sight.
        Wait(1.5);
        const Receipt shown = Shown(chase ? "_successRewards" : "_failReward");
        kill ? Kill() : Reopen(0);
        EXPECT_EQ(PaidSince(before), shown) << chase << kill;
        EXPECT_EQ(Progress(eQuest::ClearWhackAMole), clears += chase);
    }
}

TEST_F(MiniGames, MolesCanBeMissedAndThenAllCaughtAndPayWhatTheyShowed) {
    for (const bool chase : {false, true}) {
        const Amounts before = Holdings();
        Meet(eGuest::GuestWhackAMole);
        Tap("btn_accept");
        EXPECT_EQ(TextOf("txt_remainingTime"), "01:00");
        if (chase) ChaseMoles();
        for (int s = 0; s < 61 && !IsVisible("btn_getReward"); ++s) Wait(1);
        if (!chase) {
            // Checked only when the moles were left alone, as catching them all ends the round
            // with time on the clock.
            EXPECT_EQ(TextOf("txt_remainingTime"), "00:00");
        }
        Wait(1.5);
        EXPECT_TRUE(IsVisible("txt_remainingSeeds")) << "the counter stays behind the result";
        const Receipt shown = Shown(chase ? "_successRewards" : "_failReward");
        Tap("btn_getReward");
        ExpectTheTownBack();
        EXPECT_FALSE(IsVisible("txt_remainingSeeds"));
        EXPECT_EQ(PaidSince(before), shown);
        // The missed round comes first and must leave the count at 0, so the caught one brings it
        // to exactly 1.
        EXPECT_EQ(Progress(eQuest::ClearWhackAMole), chase ? 1 : 0);
        ExpectToLeave(eGuest::GuestWhackAMole);
    }
    // A late close finds no game.
    MiniGameMgr::Instance().CloseMiniGame();
}

TEST_F(MiniGames, EveryMoleIsInViewAndInReachInTheWidestTown) {
    Start("full");
    // Opens the game directly, with no guest to meet first.
    UIPopups::ShowWhackAMolePopup(0, false);
    Wait(0.5);
    Tap("btn_accept");
    ChaseMoles();
    // ChaseMoles() ends when no mole is in sight. A mole out of view or out of reach would keep
    // the success from following so soon.
    Until("_success", 2);
}

TEST_F(MiniGames, PrepTurnsChancesIntoFoodAndAReturningChanceLeavesTheFoodAlone) {
    while (PrepRecord().GameChance > 2) PrepRecord().UsedGameChance();
    const auto stock = Data().Wealth->TotalFoodStock();
    OpenFromMenu("btn_prep");
    while (PrepRecord().GameChance > 0) {
        CleanFood();
        // The back key must not leave the game between two rounds.
        Back();
        Wait(2.2);
    }
    // Two chances were left, and each cleaned round puts one food in the store.
    EXPECT_EQ(Data().Wealth->TotalFoodStock(), stock + 2);

    Tap("btn_chargeEnergyShowAds");
    Wait(0.5);
    // Closes what the recharge button opened but not the game behind it.
    Back();
    EXPECT_TRUE(MiniGameLink::IsPlaying());
    Tap("btn_foodStorage");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("btn_foodStorage")) << "the open store hides its button";
    Back();
    Wait(0.5);
    EXPECT_TRUE(IsVisible("btn_foodStorage"));

    // A chance returns after two hours, and the 10 seconds make sure the limit is passed. The two
    // absences bring the count from 0 to 2.
    Away(2 * 3600 + 10);
    Wait(1);
    Tap("_touchPoints");
    // Taken with a round under way. The second chance comes back during it and must neither
    // restart the round nor undo its progress.
    const std::string progress = TextOf("txt_progress");
    Away(2 * 3600 + 10);
    EXPECT_EQ(PrepRecord().GameChance, 2);
    EXPECT_EQ(TextOf("txt_progress"), progress);
    Back();
    while (IsVisible("OfflineRewardPopup")) TakeOfflineReward();
    ExpectTheTownBack();
}

TEST_F(MiniGames, TheRechargeCountdownShowsBesideTheChancesBelowTheCap) {
    OpenFromMenu("btn_prep");
    // At the cap nothing is recharging, so the clock stands at zero.
    EXPECT_EQ(TextOf("txt_remainingTime"), "00:00:00");
    CleanFood();
    Wait(4);
    EXPECT_FALSE(IsVisible("_noneChanceObj"));
    // Leaving out the last digit accepts 50 to 59 seconds, as the few seconds already waited have
    // come off the two hours.
    EXPECT_TRUE(TextOf("txt_remainingTime").starts_with("01:59:5")) << TextOf("txt_remainingTime");
}

TEST_F(MiniGames, TheHandGoesWhereTheFingerCameDown) {
    OpenFromMenu("btn_prep");
    Wait(1);
    const Rect spot = See("_touchPoints").Area;
    // Off the spot's middle, though still on it however it is turned.
    const Vec2 finger = spot.Center() + spot.Size() * Vec2{0.2f, -0.2f};
    const Node& hand = *See("trs_hand").At;
    Tap(finger);
    // Starts at the largest float, so the first frame's distance replaces it.
    float nearest = std::numeric_limits<float>::max();
    // The hand keeps moving while it works, so its closest approach over 30 frames is measured and
    // not where it ends up.
    for (int frame = 0; frame < 30; ++frame, Frame())
        nearest = std::min(nearest, glm::distance(hand.WorldPosition(), finger));
    EXPECT_LT(nearest, 1);
}

TEST_F(MiniGames, AnAdRefillsAPrepChanceAndChancesComeBackAcrossARestart) {
    while (PrepRecord().GameChance > 0) PrepRecord().UsedGameChance();
    // Opens the game with no chance left, so that the ad is the only way to a round.
    MiniGameMgr::Instance().ShowPrepIngredientsGame();
    Wait(0.5);
    Tap("btn_chargeEnergyShowAds");
    Wait(0.5);
    Tap("AdsYesNoPopup/btn_yes");
    // Allows up to 7 seconds for the ad to finish and the round to begin.
    Until("_touchPoints", 7);
    CleanFood();
    Wait(2.2);
    EXPECT_EQ(Progress(eQuest::PlayPrepIngredients), 1);
    EXPECT_EQ(PrepRecord().GameChance, 0);

    Restart(5 * 3600);
    // At two hours a chance, five hours give two, and the hour left over is not enough for a
    // third.
    EXPECT_EQ(PrepRecord().GameChance, 2);
}

TEST_F(MiniGames, ToursRunOnAcrossARestartAndPayWhatTheyShowedOnce) {
    const auto sendTheRabbit = [this] {
        Tap("btn_tourist");
        Tap("btn_playGame");
        Wait(2);
        // Items are bright on the board, until they are collected.
        int bright = 0;
        for (Node* item : Scene::Instance().Root().Find("_gamePanel")->Subtree()) {
            if (item->Get<TouristItemIcon>() && item->IsActive())
                bright += item->Find("img_icon")->Get<Image>()->Flash == 1;
        }
        EXPECT_EQ(bright, 5);
        // The back key is pressed before each move and must not break off the trip.
        while (!IsVisible("_touring")) {
            Back();
            Tap("btn_move");
            Wait(0.7);
        }
        // Inside a lambda a failed assertion leaves only the lambda, and the test around it runs
        // on.
        ASSERT_FALSE(TourRecord().TouristInfo1.TouristItem.empty());
        Back();
        ExpectTheTownBack();
    };
    const auto welcomeItHome = [this] {
        // The offline reward is taken before the snapshot, so that it does not count as the tour's
        // pay.
        TakeOfflineReward();
        Wait(2);
        const Amounts before = Holdings();
        OpenFromMenu("btn_tour");
        Wait(2);
        // The tour itself is worth a heart.
        const Receipt shown = Shown("_rewardItems", {{HEARTS, 1}});
        Tap("btn_confirm");
        Back();
        ExpectTheTownBack();
        // Opening the tour again must offer the choice of customers, not the prizes a second time.
        // The receipt is compared after this, so a second payment would show.
        OpenFromMenu("btn_tour");
        EXPECT_TRUE(IsVisible("_customerPanel"));
        EXPECT_EQ(PaidSince(before), shown);
    };
    OpenFromMenu("btn_tour");
    sendTheRabbit();
    // The first tour passes with the town left open and away, the second across a full restart.
    Away(3 * 3600);
    welcomeItHome();
    // welcomeItHome() ends on the tour screen, so the rabbit can be sent again without going
    // through the menu.
    sendTheRabbit();
    Reopen(3 * 3600);
    welcomeItHome();
}
