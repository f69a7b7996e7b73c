/*
 * Plays the special guests, the hired staff and the litter cleaner through the running game. Tests
 * invite a guest or let the staff work, wait with RunUntil, and compare town data from before and
 * after. Guests are looked up by type and kept by reference, so one variable follows a guest from
 * arrival to departure. Several tests alter the loaded data first to force a particular case, such
 * as a guest not yet met.
 */
#include <set>

#include "model/customers/Conversations.h"
#include "model/staff/StaffsData.h"
#include "play/TownPeople.h"
#include "presentation/links/ConversationLink.h"
#include "town/guests/Guest.h"
#include "town/sites/Site.h"
#include "town/staff/SiteStaff.h"
#include "town/staff/StaffController.h"
#include "town/trash/TrashController.h"

namespace {

class GuestsAndStaffTest : public TownPeople {
protected:
    static Guest& Invite(eGuest type) {
        Visitors().SpawnGuest(type);
        return Visitors().GetGuest(type);
    }
};

TEST_F(GuestsAndStaffTest, TheDisrupterRaidsUntilTappedEightTimes) {
    StartQuiet("full");
    const Guest& skunk = Invite(eGuest::GuestDisrupter);
    const int wins = skunk.Data->MiniGameClearCount;
    // This outdoor tap is the first of the eight. The loop below adds seven and checks before each
    // that no win has been counted, so the win falls on the last.
    TapOn(skunk);
    ASSERT_TRUE(RunUntil([&] { return skunk.IsIndoors() && skunk.State() == eCustomerState::Idle; }, 90));
    for (int tap = 1; tap < 8; ++tap) {
        EXPECT_EQ(skunk.Data->MiniGameClearCount, wins);
        TapOn(skunk);
    }
    EXPECT_EQ(skunk.Data->MiniGameClearCount, wins + 1);
    Wait(1.1);
    EXPECT_FALSE(skunk.IsActive());

    // The second visit is followed through the same reference, and the win count must not move
    // when nobody taps.
    Invite(eGuest::GuestDisrupter);
    EXPECT_TRUE(RunUntil([&] { return !skunk.IsActive(); }, 500)) << "left alone, he goes home";
    EXPECT_EQ(skunk.Data->MiniGameClearCount, wins + 1);
}

TEST_F(GuestsAndStaffTest, ADisrupterHitAtTheFootOfALadderStillGoesHome) {
    StartQuiet("full");
    Guest& skunk = Invite(eGuest::GuestDisrupter);
    // The position is relative to the parent node, so the x limit applies only once the guest is
    // indoors.
    const auto nearsLadder = [&] { return skunk.IsIndoors() && skunk.GetNode().Position.x > 2.3f; };
    ASSERT_TRUE(RunUntil(nearsLadder, 300));
    // Calls the hit directly instead of tapping, so it lands at exactly this point of the walk.
    skunk.OnSense(skunk.Position());
    EXPECT_TRUE(RunUntil([&] { return !skunk.IsActive(); }, 500));
}

TEST_F(GuestsAndStaffTest, AStrangerIsIntroducedBeforeItsOfferAndCountsAsMetAfterIt) {
    StartQuiet("after-tutorial");
    const Guest& pig = Invite(eGuest::GuestAdsPig);
    // Makes the pig a stranger whatever the save says, which is what brings up the introduction on
    // the first tap.
    pig.Data->IntimacyTotalExp = CustomerData::LOCKED;
    pig.Data->IntimacyLevel = 0;
    ASSERT_TRUE(RunUntil([&] { return pig.State() == eCustomerState::Idle; }, 30));
    TapOn(pig);
    ASSERT_TRUE(ConversationLink::IsRunning());
    // The introduction has to end before the offer can appear.
    ConversationLink::Instance().OnClickEnd();
    Wait(1);
    EXPECT_TRUE(IsVisible("_btnShowAds"));
    // Leaving the offer sends the pig to the exit, and only then is it checked as met.
    Back();
    Wait(1);
    EXPECT_EQ(pig.LocatedPlaceType(), ePlaceList::TownExit);
    EXPECT_TRUE(pig.Data->IsOpen());
}

TEST_F(GuestsAndStaffTest, TheTimerKeepsSendingTheOnlyGuestBesideTheGuide) {
    StartQuiet("full");
    // Leaves the timer no other guest to choose, so the cat must be picked again although it was
    // the last to come.
    Town().Customers->OpendGuestCustomers = {eGuest::GuestGuide, eGuest::GuestToutCat};
    const Guest& cat = Visitors().GetGuest(eGuest::GuestToutCat);
    Visitors().PlayGuestSpawnProcess(0, true);
    ASSERT_TRUE(RunUntil([&] { return cat.State() == eCustomerState::Idle; }, 30));
    TapOn(cat);
    Wait(30.1);
    EXPECT_EQ(Visitors().Customers().size(), 10u);
    // The cat has to be gone first, or the check for its return would pass at once.
    ASSERT_TRUE(RunUntil([&] { return !cat.IsActive(); }, 30));
    EXPECT_TRUE(RunUntil([&] { return cat.IsActive(); }, 181));
}

TEST_F(GuestsAndStaffTest, TheGuideBringsFive) {
    StartQuiet("full");
    const Guest& guide = Invite(eGuest::GuestGuide);
    ASSERT_TRUE(RunUntil([&] { return guide.LocatedPlaceType() == ePlaceList::TownExit; }, 20));
    EXPECT_EQ(Visitors().Customers().size(), 5u);
}

TEST_F(GuestsAndStaffTest, AnUnaskedIntroductionWaitsForTheOpenConversation) {
    StartQuiet("after-tutorial");
    bool ended = false;
    ConversationLink::Show(eConversation::RabbitLv1_3, [&ended] { ended = true; });
    const Guest& guide = Invite(eGuest::GuestGuide);
    // The guide comes and goes while the first conversation is still open, so its introduction
    // must outlast the visit.
    ASSERT_TRUE(RunUntil([&] { return !guide.IsActive(); }, 60));

    ConversationLink::Instance().OnClickEnd();
    EXPECT_TRUE(ended);
    Wait(0.1);
    // The first conversation has ended, so one running now is the guide's.
    EXPECT_TRUE(ConversationLink::IsRunning());
}

TEST_F(GuestsAndStaffTest, StaffBoostAndCollect) {
    Start("full");
    const StaffData& booster = Town().Staffs->GetStaff(eStaffType::Site1StaffA);
    // Copied before the boost, as the floor's own fee rises while the booster is burning and must
    // return to exactly this value.
    const BigValue fee = Town().Sites[0].Floors[0].SellingFee;
    const BigValue cash = Data().Wealth->Cash;
    ASSERT_TRUE(RunUntil([&] { return booster.IsOnBurning; }, 200));
    EXPECT_GT(Town().Sites[0].Floors[0].SellingFee, fee);
    // The limit follows the booster's own burning time, with one second to spare.
    ASSERT_TRUE(RunUntil([&] { return !booster.IsOnBurning; }, booster.GetBurningTime() + 1));
    EXPECT_EQ(Town().Sites[0].Floors[0].SellingFee, fee);
    EXPECT_GT(Town().Sites[0].PickedUpCashCnt, 0u);
    EXPECT_GT(Data().Wealth->Cash, cash);
}

TEST_F(GuestsAndStaffTest, AFirstRestMayBeAtAnySpot) {
    Start("full");
    std::vector<const SiteStaff*> hired;
    // Walks all staff types but keeps those that are active, since a save need not have hired
    // everyone.
    for (int i = 0; i < ToInt(eStaffType::Max); ++i) {
        if (const SiteStaff& staff = StaffController::Instance().GetStaff(i); staff.IsActive()) hired.push_back(&staff);
    }
    ASSERT_GE(hired.size(), 6u);
    const auto allResting = [&] {
        return std::ranges::all_of(hired, [](const SiteStaff* staff) { return staff->State() == eStaffState::Rest; });
    };
    ASSERT_TRUE(RunUntil(allResting, 10));

    std::set<size_t> taken;
    for (const SiteStaff* staff : hired) {
        const std::vector<Vec2>& spots = staff->RestSpots();
        // Rest spots are relative to the site, so the site's world position is subtracted before
        // comparing.
        const Vec2 at = staff->GetNode().WorldPosition() - staff->MatchedSite->GetNode().WorldPosition();
        // Staff need not stand exactly on a spot, so the nearest one is taken as theirs.
        const auto nearest = std::ranges::min_element(spots, {}, [at](Vec2 spot) { return glm::distance(spot, at); });
        taken.insert(static_cast<size_t>(nearest - spots.begin()));
    }
    // If the first walk wrongly treated spot 0 as the last one used, nobody would ever be found
    // there.
    EXPECT_TRUE(taken.contains(0)) << "the first walk has no last spot to avoid";
}

TEST_F(GuestsAndStaffTest, TheCleanerSweepsUpLitterAndWhatLayUnderIt) {
    StartQuiet("after-tutorial");
    TrashController& trash = TrashController::Instance();
    for (const float x : {-5.f, 4.f, 6.f}) trash.AddTrash(1, {x, -6.5f}, {x, -6.5f});
    // Waits for both lists, because rewards can remain on the ground after the litter above them
    // is gone.
    EXPECT_TRUE(RunUntil([&] { return trash.ActiveOnTrashes().empty() && trash.ActiveOnRewards().empty(); }, 120));
    EXPECT_EQ(Town().TrashCnts[1], 0);
}

}  // namespace
