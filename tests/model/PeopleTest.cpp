/*
 * Drives a test town's staff, customers, touting energy and costumes, and checks the levels,
 * rewards and notices that follow. Each test changes the town's records through the fixture, lets
 * time pass with Wait or Restart where it matters, and reads the records again. Listeners are
 * hooked before the deed that should raise them, since an earlier raise would go uncounted. Where
 * a table gives a total to reach, the loop adds only the gap to the present total.
 */
#include "model/TownFixture.h"

namespace {

using PeopleTest = TownFixture;

TEST_F(PeopleTest, HeartsRaiseStaffAndOpenStories) {
    StaffData& staff = Town().Staffs->GetStaff(eStaffType::Site2StaffB);
    std::vector<int> noticedSites;
    Town().Staffs->OnStoryRewardChanged.Add(this, [&](int site) { noticedSites.push_back(site); });
    BuildFloor(1);
    BuildFloor(1);
    EXPECT_FALSE(staff.IsOpenable());
    BuildFloor(1);
    EXPECT_TRUE(staff.IsOpenable());
    staff.OnEmploy();
    // Compared before any feeding, so the single notice comes from the building or the employing,
    // and it carries the same site number that BuildFloor was given.
    EXPECT_EQ(noticedSites, std::vector{1});

    // The totals sit on both sides of a threshold: 9 is still level 1 and 10 is level 2, 1489 is
    // level 9 and 1490 is level 10. The last row shows that level 10 is the highest.
    for (const auto& [exp, level] : {std::pair{9, 1}, {10, 2}, {1489, 9}, {1490, 10}, {9999, 10}}) {
        // Feeds the gap, so the third row gives 1489 - 10 = 1479. The rows have to stay in rising
        // order.
        Town().Staffs->FeedStaff(staff.StaffType, exp - staff.HeartExp);
        EXPECT_EQ(staff.HeartLevel, level) << exp;
    }
    EXPECT_EQ(staff.GetRestTime(), 90);
    EXPECT_EQ(staff.GetConversation(3), eConversation::Site2StaffBLv10_9);
    EXPECT_EQ(Util::GetCustomerToLvConversation(eCustomer::Cat, 1), eConversation{19});
    EXPECT_EQ(Util::GetCustomerToLvConversation(eCustomer::GrayRabbit, 0), eConversation{90});
}

// SecondsCounted is how far the charge time may move, not how long the player was away. From 70,
// an absence of 330 seconds gives five points and moves it by 300, leaving 30 seconds towards the
// next point. From 79 one minute reaches the limit of 80, so only 60 count. A clock set back, or
// energy already above the limit, changes neither number.
TEST_F(PeopleTest, EnergyCatchesUpByWholeMinutes) {
    const struct {
        int Energy, SecondsAway, Expected, SecondsCounted;
    } cases[] = {{79, 600, 80, 60}, {70, 330, 75, 300}, {70, 59, 70, 0}, {70, -600, 70, 0}, {130, 600, 130, 0}};
    for (const auto& [energy, away, expected, counted] : cases) {
        const DateTime left = TimeMgr::Now();
        Town().Tout->RechargeEnergy(energy - Town().Tout->RemainingEnergy);
        DataMgr::Instance().EndStep();
        Restart(away);
        EXPECT_EQ(Town().Tout->RemainingEnergy, expected) << away;
        EXPECT_EQ(Town().Tout->LastChargeTime, left.AddSeconds(counted)) << away;
    }
}

// The second point goes three seconds after the first and must leave the charge time alone. If
// each spend restarted the minute, steady touting would keep putting off the next recharge.
TEST_F(PeopleTest, OnlyTheFirstPointSpentRestartsTheMinute) {
    Wait(3);
    Town().Tout->SubtractEnergy();
    const DateTime first = TimeMgr::Now();
    Wait(3);
    Town().Tout->SubtractEnergy();
    EXPECT_EQ(Town().Tout->LastChargeTime, first);
}

TEST_F(PeopleTest, ANewKindComesOnlyWhenToutedAndIsAnnouncedOnce) {
    int announced = 0;
    Customers().OnNewCustomer.Add(this, [&] { ++announced; });
    // With true no kind is found yet, while false can pick one that has not come before. Merely
    // picking it must not make it spawnable, which the empty list below confirms.
    EXPECT_EQ(Customers().GetRandomOpendCustomer(true), nullptr);
    CustomerData& rabbit = *Customers().GetRandomOpendCustomer(false);
    Customers().CheckOpenConditionAllBaseCustomer();
    EXPECT_TRUE(Customers().NewSpawnableCustomers.empty());

    const std::uint64_t honor = Wallet().TotalHonor();
    rabbit.OnSpawned();
    rabbit.OnSpawned();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Wallet().TotalHonor(), honor + 20);
    EXPECT_EQ(Customers().BaseCustomersGettableReward, std::vector{eCustomer::Rabbit});
    rabbit.GetStoryReward(0);
    EXPECT_TRUE(Customers().BaseCustomersGettableReward.empty());

    // The rest is what lies beyond the start of the present level: 689 leaves 189, so level 9
    // starts at 500, and 690 starts level 10 with nothing over.
    for (const auto& [exp, level, rest] : {std::tuple{9, 1, 9}, {10, 2, 0}, {689, 9, 189}, {690, 10, 0}}) {
        rabbit.AddIntimacyTotalExp(exp - rabbit.IntimacyTotalExp);
        EXPECT_EQ(rabbit.IntimacyLevel, level) << exp;
        EXPECT_EQ(rabbit.IntimacyRemainingExp, rest) << exp;
    }
    // Measured from before the first spawn, so the 20 for that spawn is part of the 200.
    EXPECT_EQ(Wallet().TotalHonor(), honor + 200);
}

TEST_F(PeopleTest, ABonusIsPaidOnlyWhereItApplies) {
    using enum eStoreGroup;
    const struct {
        eCustomer Kind;
        eStoreGroup Group;  // None for a stall.
        int Visited;
        bool Applies;
    } cases[] = {{eCustomer::Koala, Group1_Snack, 1, true},   {eCustomer::Koala, Group2_Craft, 1, false},
                 {eCustomer::Hedgehog, Group5_Food, 2, true}, {eCustomer::Hedgehog, Group5_Food, 3, false},
                 {eCustomer::Bear, Group4_Fantasy, 1, true},  {eCustomer::Bear, None, 1, false},
                 {eCustomer::WelshCorgi, None, 1, true},      {eCustomer::WelshCorgi, Group1_Snack, 1, false},
                 {eCustomer::Cat, Group1_Snack, 1, false}};
    for (const auto& [kind, group, visited, applies] : cases) {
        const CustomerData& customer = Customers().GetCustomer(kind);
        constexpr int VISITS = 5000;
        BigValue paid;
        for (int i = 0; i < VISITS; ++i) {
            paid += group == None ? customer.GetCalculateStallFeeWithBuff(1)
                                  : customer.GetCalculateFSFeeWithBuff(1, group, visited);
        }
        // The mean gain over a fee of 1: a 10 percent chance of a double fee would give 0.1 * (2 -
        // 1), a mean of 1.1. Where the bonus does not apply, the tolerance is 0, so not one visit
        // may pay extra.
        const double extra = customer.Info.Buff.GetProbability(1) / 100 * (customer.Info.Buff.GetValue(1) - 1);
        EXPECT_NEAR(paid.ToDouble() / VISITS, applies ? 1 + extra : 1, applies ? 0.025 : 0) << EnumName(kind);
    }
}

// Ten visits on each of 100 days may bring 2 to 18 gifts, which fits one roll in ten a day. A roll
// at every visit would bring about 100.
TEST_F(PeopleTest, TheCatRollsOnceADay) {
    int gifts = 0;
    Wallet().OnRewardEarned.Add(this, [&] { ++gifts; });
    for (int day = 0; day < 100; ++day) {
        Customers().OnDailyReset();
        for (int visit = 0; visit < 10; ++visit) Customers().GetCustomer(eCustomer::Cat).OnSpawned();
    }
    EXPECT_NEAR(gifts, 10, 8);
}

TEST_F(PeopleTest, SparePiecesBecomeGems) {
    unsigned gems = 0;
    Wallet().OnRewardEarned.Add(this, [&](eAsset, unsigned count, int) { gems += count; });
    CostumeData& scarf = *Town().Costumes->GetCostume(eCostumeType::eScarf, "Scarf2");
    scarf.AddPiece(100);
    for (int i = 0; i < 3; ++i) scarf.LevelUp();
    EXPECT_EQ(scarf.CurrentPieceCnt(), 40U);
    EXPECT_TRUE(Town().Costumes->IsCostumeLvUpNoticeOn());

    scarf.AddPiece(460);
    // More calls than there are levels to gain, so those made at level 10 must do nothing. The two
    // pieces added afterwards can no longer be used for a level.
    for (int i = 0; i < 20; ++i) scarf.LevelUp();
    scarf.AddPiece(2);
    EXPECT_EQ(scarf.Level, 10U);
    EXPECT_EQ(gems, 120U);
    EXPECT_FALSE(Town().Costumes->IsCostumeLvUpNoticeOn());
}

TEST_F(PeopleTest, ACostumeHasOneWearer) {
    auto& hats = Town().Costumes->GetCostumes(eCostumeType::eHat);
    hats[0].ChangeStaff(eStaffType::Site1StaffA);
    hats[1].ChangeStaff(eStaffType::Site1StaffB);
    // Takes the first hat from one wearer and gives it to another who already has a hat. The
    // second hat must forget its wearer, and the first wearer is left bareheaded, also after a
    // reload.
    hats[0].ChangeStaff(eStaffType::Site1StaffB);
    EXPECT_EQ(hats[1].MatchedStaff, eStaffType::None);
    Data().LocalSave();
    Restart();
    EXPECT_EQ(Town().Sites[0].Staffs[0]->Equiped(eCostumeType::eHat), nullptr);
    EXPECT_EQ(Town().Sites[0].Staffs[1]->Equiped(eCostumeType::eHat)->CostumeKey, "Hat1");
}

}  // namespace
