/*
 * Checks store fees and level-up costs, and what raises or lowers them, such as store types,
 * staff, costumes and an ability. The floors are built through TownFixture; a reference to a floor
 * shows its new fee after a change, while a BigValue copied beforehand keeps the old one for
 * comparison. Large figures are compared as ratios, since one tolerance cannot fit both 1e17 and
 * 1e37.
 */
#include "model/TownFixture.h"

namespace {

using StoresTest = TownFixture;

double Ratio(const BigValue& value, const BigValue& to) {
    return value.ToDouble() / to.ToDouble();
}

// The figures were worked out apart from the game, to fifty digits.
TEST_F(StoresTest, CurvesMatchKnownFigures) {
    const FloorStoreData& first = BuildFloor(0);
    EXPECT_NEAR(first.DefaultFee.ToDouble(), 200.34, 0.005);
    EXPECT_NEAR(first.LevelUpCost.ToDouble(), 800.84, 0.005);
    // The sum covers two steps: 800.84 for the first level-up and 1731.57 for the second.
    EXPECT_NEAR(first.GetSumLevelUpCost(2).ToDouble(), 800.84 + 1731.57, 0.01);
    Town().FloorStoreLevelUp(0, 0, 1, false);
    EXPECT_NEAR(first.DefaultFee.ToDouble(), 447.84, 0.005);
    EXPECT_NEAR(first.LevelUpCost.ToDouble(), 1731.57, 0.005);

    Town().FloorStoreLevelUp(4, 3, 1, false);
    BuildFacility(eFacility::Stall5);
    const FloorStoreData& dearest = Town().Sites[4].Floors[3];
    const StallData& stall = Town().Facility->GetStall(4);
    const std::pair<BigValue, double> cases[] = {
        {dearest.DefaultFee, 1.018404940698e36},
        {dearest.LevelUpCost, 6.030189227099e37},
        {stall.CalculatedFee, 5.754748333162e33},
        {stall.LevelUpCost, 2.766289857088e35},
        {Types().GetStoreType(eStoreType::Donut).GetUpgradeCost(29), 1.554454292655e17}};
    for (const auto& [value, figure] : cases) EXPECT_NEAR(Ratio(value, figure), 1, 1e-11) << figure;
}

TEST_F(StoresTest, BuffsAddUpOnTheFloorsThatTheyReach) {
    const FloorStoreData& lower = BuildFloor(0);
    BuildFloor(0);
    const FloorStoreData& upper = BuildFloor(0);
    Types().StoreTypeLevelUp(eStoreType::Donut, 29);
    StaffData& staff = *Town().Sites[0].Staffs[0];
    staff.OnEmploy();
    staff.SetBurning(true);
    CostumeData& hat = *Town().Costumes->GetCostume(eCostumeType::eHat, "Hat1");
    hat.AddPiece(10);
    hat.LevelUp();

    EXPECT_NEAR(Ratio(lower.CalculatedFee, lower.DefaultFee), 1.39, 1e-9);
    // The shares are added, not multiplied: the burning staff member gives 0.10 to the lower floor
    // alone, while the hat's percentage reaches both floors.
    EXPECT_NEAR(Ratio(lower.SellingFee, lower.DefaultFee), 1.49 + hat.BuffInfo.Value / 100, 1e-9);
    EXPECT_NEAR(Ratio(upper.SellingFee, upper.DefaultFee), 1.39 + hat.BuffInfo.Value / 100, 1e-9);
}

TEST_F(StoresTest, TheAbilityLowersCostsNowAndAfterARestart) {
    const BigValue full = BuildFloor(0).LevelUpCost;
    for (int i = 0; i < 12; ++i) Data().Additional->TownAbility.LevelUp(eTownAbility::DecFloorStoreLevelUpCost);
    EXPECT_NEAR(Ratio(Town().Sites[0].Floors[0].LevelUpCost, full), 0.9, 1e-9);
    Data().LocalSave();
    Restart();
    EXPECT_NEAR(Ratio(Town().Sites[0].Floors[0].LevelUpCost, full), 0.9, 1e-9);
}

TEST_F(StoresTest, OpeningATypeCountsTowardsItsGroup) {
    StoreTypeData& candy = Types().GetStoreType(eStoreType::Candy);
    Types().StoreTypeLevelUp(eStoreType::Donut, 28);
    // Candy's condition is not met yet, so this purchase changes nothing.
    candy.OnPurchase();
    EXPECT_FALSE(candy.IsOpen());
    EXPECT_EQ(Types().GetRemainingGroupBonusLv(eStoreGroup::Group1_Snack), 29U);

    // Relies on Candy's first condition naming a facility. Building it lets the second purchase
    // through, and that brings the group to its bonus of 10.
    BuildFacility(*candy.Info.OpenConditions.front().Facility());
    const std::uint64_t honor = Wallet().TotalHonor();
    candy.OnPurchase();
    EXPECT_EQ(Types().GetGroupBonus(eStoreGroup::Group1_Snack), 10);
    EXPECT_EQ(Wallet().TotalHonor(), honor + 110);
}

TEST_F(StoresTest, AFloorFollowsOnlyTheTypeThatItHolds) {
    int firstStores = 0;
    int feeChanges = 0;
    Town().OnFirstStore.Add(this, [&] { ++firstStores; });
    FloorStoreData& floor = BuildFloor(0);
    floor.ChangeStoreType(eStoreType::Flower);
    floor.ChangeStoreType(eStoreType::Donut);
    // Added only now, so that the changes of type above are not counted. The floor has left
    // Flower, so only Donut's level-up may reach it.
    Town().OnUpdateAnyFee.Add(this, [&] { ++feeChanges; });
    Types().StoreTypeLevelUp(eStoreType::Flower, 1);
    Types().StoreTypeLevelUp(eStoreType::Donut, 1);
    EXPECT_EQ(firstStores, 1);
    EXPECT_EQ(feeChanges, 1);
}

TEST_F(StoresTest, EmptyFloorsAndSitesStayOutOfTheAverage) {
    const BigValue one = BuildFloor(0).CalculatedFee;
    const BigValue other = BuildFloor(2).CalculatedFee;
    // Puts up floors without a store: a second one at site 0 and the first at site 1. They would
    // lower the average if they counted as zero.
    for (const int site : {0, 1}) {
        Town().Sites[site].StartBuild();
        Town().Sites[site].FinishConstruction();
    }
    EXPECT_EQ(Town().AverageAllSiteFee, (one + other) / 2);
}

}  // namespace
