/*
 * Runs a town's sites through building, speed-ups, restarts and cash, and checks the state they
 * hold and the text they save. Floors are put up by TownFixture's BuildFloor or by StartBuild and
 * FinishConstruction, and several tests start the game again to see what was stored. The last two
 * deal with the saved form: how damaged values load, and how records are spelled.
 */
#include "model/TownFixture.h"

namespace {

using SiteTest = TownFixture;

TEST_F(SiteTest, ConstructionRunsOnThroughSpeedUpsAndRestarts) {
    // Looks the site up on each call, since the test starts the game again and a kept reference
    // might not follow.
    const auto site = []() -> SiteData& { return Town().Sites[2]; };
    BuildFloor(2);
    site().StartBuild();
    EXPECT_EQ(site().ConstructionInfo(), "2_06/01/2026 14:00:00_0");
    // Thirty minutes less move the stored end from 14:00 to 13:30 and turn the last field from 0
    // to 1. The leading 2 is the floor being built, as BuildFloor put up the first.
    site().DecreaseTime(TimeSpan::FromMinutes(30));
    EXPECT_EQ(site().ConstructionInfo(), "2_06/01/2026 13:30:00_1");
    Wait(10.5);
    EXPECT_EQ(site().RemainingConstructionTime(), (DateTime(2026, 6, 1, 13, 30) - TimeMgr::Now()).TotalSeconds());

    // From 13:00 to the stored 13:30 are 1800 seconds; the later start at 15:00 lies past the end.
    Start(DateTime(2026, 6, 1, 13));
    EXPECT_NEAR(site().RemainingConstructionTime(), 1800, 1);
    Start(DateTime(2026, 6, 1, 15));
    EXPECT_LE(site().RemainingConstructionTime(), 0);
    site().FinishConstruction();
    site().FinishConstruction();
    EXPECT_EQ(site().BuiltFloorNum, 2);
    EXPECT_EQ(site().Floors[1].StoreLevel, 1);
    EXPECT_EQ(site().ConstructionInfo(), "none");
}

TEST_F(SiteTest, AFloorCollectedAtOnceLeavesNoCountdownBehind) {
    BuildFloor(0);
    Town().Sites[0].StartBuild();
    const DateTime start = TimeMgr::Now();
    // BuildFloor started and finished the first floor in one go. If its countdown ran on, more
    // than the elapsed time would be taken from the 20 seconds of the second.
    Wait(5.5);
    EXPECT_EQ(Town().Sites[0].RemainingConstructionTime(), 20 - (TimeMgr::Now() - start).TotalSeconds());
}

TEST_F(SiteTest, CashIsStoredTogetherWithWhatItWasExchangedFor) {
    SiteData& site = Town().Sites[0];
    site.NotPickedUpCashes = {70, 500};
    Wallet().AddCash(500);
    // Drops the 500 from the list but pays nothing itself: 1000 at the start and the 500 added
    // above make 1500, with 70 left waiting.
    site.PickUpCash(1);
    Restart();
    EXPECT_EQ(Wallet().Cash, 1500);
    EXPECT_EQ(Town().GetTotalNotPickedUpCash(), 70);

    Wallet().SubtractCash(1000);
    Town().Sites[0].StartBuild();
    Restart();
    EXPECT_EQ(Wallet().Cash, 500);
    EXPECT_TRUE(Town().Sites[0].IsBeingConstructionFloorStore(0));
}

TEST_F(SiteTest, MilestonesAreToldOnce) {
    std::vector<std::string> told;
    Town().OnGuestsInvited.Add(this,
                               [&] { told.push_back(fmt::format("guests at {}", Town().GetSumFloorStoreCnt())); });
    Data().OnMilestone.Add(this, [&](const std::string& name) { told.push_back(name); });
    // Integer division fills a site with MAX_FLOOR_NUM floors before the next one starts. The
    // whole list is compared below, so an event told twice or out of turn fails.
    for (int floor = 0; floor < Town().GetSumFloorStoreMaxCnt(); ++floor) BuildFloor(floor / SiteData::MAX_FLOOR_NUM);
    EXPECT_EQ(told, (std::vector<std::string>{"guests at 3", "4thRoom1_Built", "5thRoom1_Built"}));
}

TEST_F(SiteTest, TheUpperTerraceNeedsItsStairs) {
    EXPECT_TRUE(Town().Sites[0].Floors[0].IsBuildable());
    const std::vector<OpenCondition> expected{{eCondition::TownExpansionStep, "3"},
                                              {eCondition::FacilityBuilt_Stairs1, "1"},
                                              {eCondition::Site3BuiltNum, "3"}};
    EXPECT_EQ(Town().Sites[3].Floors[0].GetOpenCondition(), expected);
}

TEST_F(SiteTest, BadSavedValuesFallBackAndTheRestLoads) {
    RestartWith("InGameData", R"({"ExpansionStep":9,"TutorialStep":5,"TrashCnts":[-1,2,99999999],"Sites":[
        {"BuiltFloorNum":2,"ConstructionInfo":"4_06/01/2026 11:00:00_0","NotPickedUpCashes":["12","lots","3"],
         "FSDatas":[{"StoreType":"Donut","StoreLevel":7},{"StoreType":"Max","StoreLevel":-3}]},
        {"BuiltFloorNum":77,"ConstructionInfo":"1_never_0","NotPickedUpCashes":["-5","30"]},
        {"ConstructionInfo":"1_12/31/9999 23:59:59_0"}],
        "Costumes":{"HatCostumes":{"Hat1":{"PieceCnt":1,"Level":3,"MatchedStaffKey":"Site1StaffA"},
                                   "Hat2":{"Level":11,"MatchedStaffKey":"Site1StaffA"},"Hat3":{"MatchedStaffKey":"Nobody"}}}})");
    const SiteData& site = Town().Sites[0];
    EXPECT_EQ(Town().ExpansionStep, 0);
    EXPECT_TRUE(Town().IsTutorialClear());
    EXPECT_EQ(Town().TrashCnts, (std::array{0, 2, 0, 0, 0}));
    EXPECT_EQ(Town().MaxEnterCustomerCnt, 8);
    EXPECT_EQ(Town().GetTotalFloorStoreLevel(), 8);
    // 12 and 30 make 42: "lots", the 3 after it and the -5 add nothing.
    EXPECT_EQ(Town().GetTotalNotPickedUpCash(), 42);
    EXPECT_GT(site.Floors[0].SellingFee, site.Floors[0].DefaultFee);
    EXPECT_FALSE(site.Floors[1].IsStoreNotNone());
    // Floor 4 does not follow two built floors, and "never" is no time, so both constructions are
    // dropped.
    EXPECT_FALSE(site.IsBeingConstruction() || Town().Sites[1].IsBeingConstruction());
    EXPECT_GT(Town().Sites[2].RemainingConstructionTime(), 0);

    const auto& hats = Town().Costumes->GetCostumes(eCostumeType::eHat);
    // One piece does not cover what level 3 took, and the count stops at 0 instead of wrapping
    // below it.
    EXPECT_EQ(hats[0].CurrentPieceCnt(), 0U);
    EXPECT_EQ(hats[1].Level, 0U);
    EXPECT_EQ(std::ranges::count(hats, eStaffType::None, &CostumeData::MatchedStaff), 9);
}

TEST_F(SiteTest, SavedKeysKeepTheirSpellingAndOrder) {
    // Json is the ordered kind, so dump shows the keys in the order in which they were written.
    const Json town = Json::parse(Town().GetJsonData());
    EXPECT_EQ(town["Sites"][0]["FSDatas"][0].dump(), R"({"StoreType":"None","StoreLevel":0,"VisitedCustomerCnt":0})");
    EXPECT_EQ(town["Staffs"]["Staffs"]["Site1StaffA"].dump(),
              R"({"Name":"Poppy","HeartExp":-1,"IsCostumeOpen":null,"IsStoryGotReward":[false,false,false,false]})");
    EXPECT_EQ(
        town["Customers"]["Guests"]["GuestGuide"].dump(),
        R"({"IsOpen":false,"VisitCnt":0,"IntimacyTotalExp":-2,"IsIntimacyStoryGotReward":[false,false,false,false],)"
        R"("VisitedPlace":{"Place1":false,"Place2":false,"Place3":false,"Place4":false,"Place5":false},)"
        R"("MiniGameClearCount":0})");
    EXPECT_EQ(Data().Additional->TownAbility.GetJsonData(),
              R"({"IncOffLineMaxTimeLevel":0,"IncOffLineRewardLevel":0,"DecAutoToutLevel":0,)"
              R"("DecFloorStoreLevelUpCostLevel":0,"DecStallLevelUpCostLevel":0,"IncAdsRewardLevel":0})");
}

}  // namespace
