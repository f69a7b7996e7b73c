/*
 * Plays customers through the running game: touting, shopping, queueing, requests, balloons,
 * energy and the auto-tout desk. Each test starts from a named save, adjusts town data directly,
 * then taps or lets time pass and reads the same data back. RunUntil drives the waiting and its
 * result tells whether the condition came true within the limit. References to customers and town
 * data are held across those waits, so the checks see live values.
 */
#include <set>

#include "app/driver/Sight.h"
#include "engine/core/FrameClock.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Touchable.h"
#include "foundation/time/TimeMgr.h"
#include "model/quests/GameEvents.h"
#include "model/staff/ToutData.h"
#include "play/TownPeople.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/sprites/CustomerBalloonKind.h"
#include "town/touting/AutoTout.h"

namespace {

class CustomersTest : public TownPeople {
protected:
    static BigValue CashOnTheGround() { return Town().GetTotalNotPickedUpCash(); }
    // Sums visits over the base customer kinds. A save may start with visits, so callers compare
    // two readings.
    static std::int64_t Visits() {
        std::int64_t visits = 0;
        for (const CustomerData& kind : Town().Customers->BaseCustomers) visits += kind.VisitCnt;
        return visits;
    }
};

TEST_F(CustomersTest, AToutedCustomerShopsForFiveSecondsPaysAndLeaves) {
    StartQuiet("after-tutorial");
    Town().TutorialStep = 0;  // No lucky fills, and no detours.
    const int energy = Town().Tout->RemainingEnergy;
    // The list is checked before each tap, so the first five taps must bring nobody and the sixth
    // must bring the customer. All six together cost one energy.
    for (int tap = 0; tap < 6; ++tap) {
        EXPECT_TRUE(Visitors().Customers().empty());
        Tap("BtnTout");
    }
    ASSERT_EQ(Visitors().Customers().size(), 1u);
    EXPECT_EQ(Town().Tout->RemainingEnergy, energy - 1);

    const BaseCustomer& customer = *Visitors().Customers().front();
    const BigValue before = CashOnTheGround();
    ASSERT_TRUE(RunUntil([&] { return customer.IsIndoors() && customer.State() != eCustomerState::Walk; }, 30));
    // Together with the 0.2 below this brackets the payment: nothing after 4.9, the whole fee by
    // 5.1.
    Wait(4.9);
    EXPECT_EQ(CashOnTheGround(), before);
    Wait(0.2);
    EXPECT_EQ(CashOnTheGround(), before + Town().Sites[0].Floors[0].SellingFee);
    EXPECT_TRUE(RunUntil([&] { return !customer.IsActive(); }, 60));
}

TEST_F(CustomersTest, AFullTownQueuesAndAdmitsInOrder) {
    StartQuiet("after-tutorial");
    // Spawns until the call yields nothing, which is how a full town shows itself.
    while (Visitors().SpawnCustomer(true)) {
    }
    EXPECT_EQ(std::ssize(Visitors().Customers()), Town().MaxEnterCustomerCnt + 30);
    Tap("BtnTout");
    Wait(0.5);
    EXPECT_TRUE(UIMessages::IsShowingDefaultMessage());

    ASSERT_TRUE(RunUntil([] { return Visitors().WaitingCustomers().size() >= 10; }, 10));
    // A copy, so the indexes keep naming the same customers while the live queue moves up.
    const std::deque queue = Visitors().WaitingCustomers();
    ASSERT_TRUE(RunUntil([&] { return queue[0]->State() == eCustomerState::Walk; }, 30));
    // The head of the queue must be the latest to be let in, while the tenth still stands idle.
    EXPECT_EQ(Visitors().InTownCustomers().back(), queue[0]);
    EXPECT_EQ(queue[9]->State(), eCustomerState::Idle);
    EXPECT_TRUE(RunUntil([] { return Visitors().Customers().empty(); }, 300));
}

TEST_F(CustomersTest, ARequestIsPinnedByATapAndABusyCustomerGivesItsSlotBack) {
    StartQuiet("full");
    Town().TutorialStep = 0;  // No gifts, which come before a request.
    for (int i = 0; i < 4; ++i) {
        Visitors().PermitRequest();
        BaseCustomer& busy = *Visitors().SpawnCustomer(true);
        // A balloon already showing keeps this customer from asking, so the request it was
        // permitted has to be given back. Four rounds would use up the slots if they leaked.
        busy.ShowBalloon(eCustomerBalloon::Flag, 60);
        ASSERT_TRUE(RunUntil([&] { return busy.LocatedPlaceType() == ePlaceList::Town; }, 30));
    }
    EXPECT_FALSE(Visitors().IsRequestingCustomerMax());

    const SpecialQuestBoardData& board = Town().Facility->SpecialQuestBoard;
    const int pinned = board.GetCurrentQuestCnt();
    Visitors().PermitRequest();
    const BaseCustomer& asker = *Visitors().SpawnCustomer(true);
    // The asker has to show its balloon before the camera is moved to it and the tap is made.
    ASSERT_TRUE(RunUntil([&] { return asker.HasScreenBalloon(); }, 30));
    LookAt(asker);
    Tap("UICustomerBalloonItem/trs_image");
    EXPECT_EQ(board.GetCurrentQuestCnt(), pinned + 1);
    EXPECT_EQ(asker.State(), eCustomerState::Walk);
}

TEST_F(CustomersTest, TheBoardInvitesRequestsOnItsTimerUntilItIsFull) {
    Start("full");
    // Starts the wait from now, so what is measured does not depend on the time in the save.
    Town().Facility->SpecialQuestBoard.LastRequestTime = TimeMgr::Now();
    Restart(50);
    Visitors().StopRoutines();
    const auto invited = [] { return Visitors().CanRequest(); };
    // No invitation may come in the first 60, yet one must come within the next 10. A wait begun
    // afresh by the restart would miss that window.
    EXPECT_FALSE(RunUntil(invited, 60));
    ASSERT_TRUE(RunUntil(invited, 10)) << "the wait goes on across a restart";

    // Uses up the current invitation, so the next one has to come from the timer.
    Visitors().OnRequesting();
    Visitors().OffRequesting();
    SpecialQuestBoardData& board = Town().Facility->SpecialQuestBoard;
    // Fills every slot, after which the timer must stay silent for the whole 181.
    for (int i = 0; i < SpecialQuestBoardData::ITEM_CNT; ++i) board.AcceptRequest(eCustomer::Rabbit);
    EXPECT_FALSE(RunUntil(invited, 181));
    // Meets the quest's goal by hand so that completing it frees one slot, and invitations can
    // resume.
    board.Items[0].ProgressCount = board.Items[0].NeedCount;
    board.CompleteQuest(0);
    EXPECT_TRUE(RunUntil(invited, 31));
}

TEST_F(CustomersTest, GiftBalloonsPayWhenTapped) {
    StartQuiet("after-tutorial");
    BaseCustomer& giver = *Visitors().SpawnCustomer(true);
    // Shows a balloon, brings the giver into view and taps. The balloon must be gone afterwards,
    // so the next kind can be shown on the same customer.
    const auto tapBalloon = [&](eCustomerBalloon balloon) {
        giver.ShowBalloon(balloon, 30);
        LookAt(giver);
        Tap("UICustomerBalloonItem/trs_image");
        EXPECT_FALSE(giver.HasScreenBalloon());
    };
    const auto exp = giver.Data->IntimacyTotalExp;
    tapBalloon(eCustomerBalloon::Exp);
    EXPECT_EQ(giver.Data->IntimacyTotalExp, exp + 1);

    const int energy = Town().Tout->RemainingEnergy;
    tapBalloon(eCustomerBalloon::ToutEnergy);
    Wait(4);
    // The gain may be one to three, so only the range is checked.
    EXPECT_GT(Town().Tout->RemainingEnergy, energy);
    EXPECT_LE(Town().Tout->RemainingEnergy, energy + 3);
}

TEST_F(CustomersTest, BalloonsStayClearOfTheHudAndOfEachOther) {
    StartQuiet("after-tutorial");
    // Newcomers start together at the entrance and walk up: the camera has it under the building button.
    std::vector<BaseCustomer*> newcomers;
    for (int i = 0; i < 4; ++i) newcomers.push_back(Visitors().SpawnCustomer(true));
    CameraMgr& camera = CameraMgr::Instance();
    const Vec2 button = camera.GetScreenToWorld(See("_btnBuildingList").Area.Center());
    // Shifts the camera sideways by the distance between the first newcomer and the button in
    // world units, so that the two line up.
    camera.SetMainCameraPos(camera.GetMainCameraPos() + Vec2{newcomers[0]->Position().x - button.x, -30});
    for (BaseCustomer* newcomer : newcomers) newcomer->ShowBalloon(eCustomerBalloon::Exp, 30);
    int seen = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frame();
        std::vector<Rect> balloons;
        std::vector<Rect> buttons;
        for (const Sight& sight : LookAround()) {
            if (sight.Path().ends_with("UICustomerBalloonItem/trs_image")) balloons.push_back(sight.Area);
            // Only bar items that take touches count as buttons; a balloon may overlap the rest.
            if (sight.Path().starts_with("UIMain/Bars/") && sight.At->Get<Touchable>()) buttons.push_back(sight.Area);
        }
        for (size_t i = 0; i < balloons.size(); ++i) {
            for (const Rect& button : buttons) {
                ASSERT_TRUE(balloons[i].Intersection(button).IsEmpty()) << "a balloon under the HUD at frame " << frame;
            }
            // Starting at i + 1 compares each pair once: four balloons give six comparisons.
            for (size_t j = i + 1; j < balloons.size(); ++j) {
                ASSERT_TRUE(balloons[i].Intersection(balloons[j]).IsEmpty())
                    << "balloons on each other at frame " << frame;
            }
        }
        seen = std::max(seen, static_cast<int>(balloons.size()));
    }
    // Guards against an empty pass, since the overlap checks hold trivially when no balloon is on
    // screen. All four must have been visible in one frame.
    EXPECT_EQ(seen, 4);
    const auto balloonsUp = [] {
        return std::ranges::count_if(
            LookAround(), [](const Sight& sight) { return sight.Path().ends_with("UICustomerBalloonItem/trs_image"); });
    };
    const auto before = balloonsUp();
    Tap("UICustomerBalloonItem/trs_image");
    EXPECT_EQ(balloonsUp(), before - 1) << "the tap reached a balloon";
}

TEST_F(CustomersTest, AGroupCallCountsEvenWhenNobodyCanCome) {
    StartQuiet("after-tutorial");
    int calls = 0;
    GameEvents::Instance().OnToutChatterCustomer.Add(this, [&calls] { ++calls; });
    Visitors().SpawnChatterCustomer(false, 3);
    EXPECT_EQ(Visitors().Customers().size(), 3u);
    EXPECT_EQ(calls, 1);

    // With both lists empty nobody can be picked, so the number of customers stays at three while
    // the call is still counted.
    Town().Customers->OpendBaseCustomers.clear();
    Town().Customers->NewSpawnableCustomers.clear();
    Visitors().SpawnChatterCustomer(false, 2);
    EXPECT_EQ(Visitors().Customers().size(), 3u);
    EXPECT_EQ(calls, 2);
}

TEST_F(CustomersTest, WithoutEnergyTheButtonOffersMoreForGems) {
    StartQuiet("after-tutorial");
    Town().Tout->RemainingEnergy = 1;
    Data().Wealth->Gem = 25;
    // The first taps spend the one energy left, and later ones open the popup. The limit of 12
    // keeps a popup that never comes from looping forever.
    for (int tap = 0; tap < 12 && !IsVisible("ChargeEnergyPopup"); ++tap) Tap("BtnTout");
    Wait(0.5);
    Tap("ChargeEnergyPopup/btn_gem");
    Wait(0.5);
    // The refill costs 20 gems: 25 before, 5 after.
    EXPECT_EQ(Data().Wealth->Gem, 5u);
    EXPECT_EQ(TextOf("BtnTout/txt_energy"), "80/80");
}

TEST_F(CustomersTest, ADeskRunCalls59AndSurvivesARestart) {
    StartQuiet("mid");
    Data().Wealth->AutoToutTicket = 2;
    const std::int64_t before = Visits();
    Tap("BtnAutoTout");
    Wait(0.5);
    Tap("AutoToutPopup/btn_tooMuchTicket");
    EXPECT_EQ(Data().Wealth->AutoToutTicket, 1u);
    // The condition is never true, so this simply lets the full 190 pass, and the result is
    // ignored on purpose.
    RunUntil([] { return false; }, 190);
    EXPECT_EQ(Visits() - before, 59);

    Town().Facility->AutoTout.RemainingTime = 100;
    Restart();
    // Read after the restart, because loading may already have used some of the 100.
    const int left = Town().Facility->AutoTout.RemainingTime;
    Wait(5);
    AutoTout::Instance().OnTooMuchCustomer();  // A second start must not double the pace.
    Wait(10);
    // One count per second over 5 + 10 gives 15. A doubled pace after the second start would have
    // taken 25.
    EXPECT_EQ(Town().Facility->AutoTout.RemainingTime, left - 15);

    AutoTout::Instance().SetActive(false);
    Wait(5);
    EXPECT_EQ(Town().Facility->AutoTout.RemainingTime, left - 15) << "a desk switched off stops counting";
}

TEST_F(CustomersTest, CustomersPassThroughEveryLitterArea) {
    Start("full");
    std::set<size_t> crossed;
    for (Collider* area : Physics::OnLayers({"TrashArea"})) {
        // Sibling indexes go into a set, so an area crossed by many customers counts once.
        area->OnTriggerEnter.Add(this, [&crossed, area](Collider&) { crossed.insert(area->GetNode().SiblingIndex()); });
    }
    RunUntil([&] { return crossed.size() == Town().TrashCnts.size(); }, 120);
    EXPECT_EQ(crossed, (std::set<size_t>{0, 1, 2, 3, 4}));
}

TEST_F(CustomersTest, NobodyIsStuckInTheFullestTownAtAnyFrameRate) {
    Start("full");
    FrameClock::Instance().TimeScale = 4;  // Steps as long as at 15 frames a second.
    // The comma operator spawns a customer at each check and then yields false, so the town is
    // kept as full as possible for the whole 60.
    RunUntil([] { return Visitors().SpawnCustomer(true), false; }, 60);
    EXPECT_GE(Visitors().Customers().size(), 110u);
    Visitors().StopRoutines();
    // True once each customer still present shows a balloon, or none are left. Those waiting for a
    // tap may stay; one without a balloon that never leaves is stuck.
    EXPECT_TRUE(RunUntil(
        [] { return std::ranges::none_of(Visitors().Customers(), std::not_fn(&BaseCustomer::HasScreenBalloon)); },
        150));
}

}  // namespace
