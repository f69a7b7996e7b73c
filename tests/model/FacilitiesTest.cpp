/*
 * Raises, uses and restarts the town's facilities and checks what each one earns, counts and
 * keeps. A test changes a facility, then saves, restarts, waits or goes away through the fixture,
 * and looks the facility up again to see what came back. Events are counted, so that a thing meant
 * to happen once is caught when it happens twice. The last test loads damaged text instead.
 */
#include "foundation/analytics/FBAnalytics.h"
#include "model/RecordsFixture.h"

using FacilitiesTest = RecordsFixture;

TEST_F(FacilitiesTest, EachKindHasItsOwnRecordAndKeepsItsOwnLevel) {
    // A different level for each kind, so two kinds that share or swap a record show up after the
    // restart.
    for (const eFacility type : EnumValues<eFacility>()) Facilities().GetFacility(type)->Level = ToInt(type) + 1;
    SaveAndRestart();
    for (const eFacility type : EnumValues<eFacility>()) {
        const FacilityData& facility = *Facilities().GetFacility(type);
        EXPECT_EQ(facility.Type, type);
        EXPECT_EQ(facility.Level, ToInt(type) + 1);
    }
    // The sum that belongs to exactly these levels, so a new kind or a changed curve alters it.
    EXPECT_EQ(Facilities().GetFacilitiesHonor(), 5060u);
    // Max is no facility and gives null. The loops above use the pointer unchecked, as EnumValues
    // does not yield Max.
    EXPECT_EQ(Facilities().GetFacility(eFacility::Max), nullptr);
}

TEST_F(FacilitiesTest, StallCurvesMatchFiguresWorkedOutElsewhere) {
    const std::tuple<int, double, double> cases[] = {{0, 1.515123965e+13, 1.083774227e+14},
                                                     {4, 5.754748333e+33, 2.766289857e+35}};
    for (const auto& [idx, fee, cost] : cases) {
        StallData& stall = Facilities().GetStall(idx);
        stall.LevelUp(1);
        // Compares the ratio with 1, as the figures run from about 1e13 to 1e35 and no absolute
        // tolerance would fit them all.
        EXPECT_NEAR(stall.CalculatedFee.ToDouble() / fee, 1, 1e-6);
        EXPECT_NEAR(stall.LevelUpCost.ToDouble() / cost, 1, 1e-6);
    }
}

TEST_F(FacilitiesTest, BuildingAStallDiffersFromRaisingIt) {
    StallData& stall = Facilities().Stalls[0];
    int flashes = 0, reports = 0;
    Count(stall.OnLevelUpEffect, flashes);
    Count(FBAnalytics::Instance().OnSend, reports);

    // The first level builds the stall: it opens a daily quest but gives no flash.
    stall.LevelUp(1);
    EXPECT_EQ(flashes, 0);
    EXPECT_TRUE(Additional().DailyQuest.IsOpen(eQuest::PickUpNotPickedUpLeaf));
    // The average is taken over all five stalls, and the four unbuilt ones count as nothing.
    EXPECT_EQ(Facilities().AverageStallFee, stall.CalculatedFee / 5);

    Facilities().FacilityLevelUp(eFacility::Stall1, 100);
    EXPECT_EQ(flashes, 1);
    // The count began before the stall was built, so building sent no report. The call above
    // counts as one raise, for the achievement too, although it is given 100.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Additional().Achievement.GetAchievement(eQuest::StallLevelUp).ProgressCount, 1);
}

TEST_F(FacilitiesTest, CollectedLeavesAreStoredWithTheEmptiedPile) {
    Facilities().Stalls[1].AddNotPickedUpProfit(250);
    Data().LocalSave();
    // Nothing here saves after the collection, so it must see to that itself. If just one half
    // were stored, the 250 leaves would be lost or paid twice.
    EXPECT_EQ(Facilities().Stalls[1].PickUpProfit(), 250);
    Restart();
    EXPECT_EQ(Wealth().Leaf, 250);
    EXPECT_EQ(Facilities().Stalls[1].NotPickedUpProfit, 0);
}

TEST_F(FacilitiesTest, TheTipJarFillsOnceAndCountsItsCollections) {
    TipObjData& jar = Facilities().TipObj;
    int fills = 0;
    Count(jar.OnMaxTip, fills);
    // Half a leaf's room is left below 150: the first tip is cut to fit, the second adds nothing,
    // and the jar reports itself full once.
    jar.SavedCnt = 149.5f;
    jar.AddTipCash(1);
    jar.AddTipCash(1);
    EXPECT_EQ(jar.SavedCnt, 150);
    EXPECT_EQ(fills, 1);

    // Full, exactly half and just below half. 150 counts in both tallies, 75 only in the first,
    // since exactly half is enough, and 74 in neither.
    for (const float held : {150.f, 75.f, 74.f}) {
        jar.SavedCnt = held;
        jar.ReceiveTipCash();
    }
    EXPECT_EQ(jar.TipEarnedOver50PerCnt, 2);
    EXPECT_EQ(jar.TipEarned100PerCnt, 1);
}

TEST_F(FacilitiesTest, TheMusicBoxGoesRoundItsLoopedTracks) {
    BGMListData& box = Facilities().BGMList;
    box.BGMStates.fill(eBGMState::ExceptLoop);
    box.SetLoop(eBGM::Track3);
    box.SetLoop(eBGM::Track7);
    box.SelectBGM(eBGM::Track7);
    // Before the box is built its loops are ignored and the first track plays.
    EXPECT_EQ(box.GetNextPlayableBGM(), eBGM::Track1);
    box.LevelUp(1);
    // From Track7 the search goes on past the end of the list and comes round to Track3.
    EXPECT_EQ(box.GetNextPlayableBGM(), eBGM::Track3);
    // A second call takes the track out of the loop, so Track7 is left to follow itself.
    box.SetLoop(eBGM::Track3);
    SaveAndRestart();
    EXPECT_EQ(Facilities().BGMList.GetNextPlayableBGM(), eBGM::Track7);
}

TEST_F(FacilitiesTest, PrepChancesComeBackWithTimeHoweverItPasses) {
    // Looked up on each use, since a pointer from before a restart may not point to the loaded
    // record.
    const auto prep = [] { return &Facilities().PrepIngredientsGame; };
    prep()->LevelUp(1);
    for (int i = 0; i < 5; ++i) prep()->UsedGameChance();
    EXPECT_FALSE(prep()->Notice.IsOn());

    // A chance takes two hours. Five seconds short gives none, and the eight seconds of play that
    // follow complete it.
    Restart(2 * HOUR - 5);
    EXPECT_EQ(prep()->GameChance, 0);
    Wait(8);
    EXPECT_EQ(prep()->GameChance, 1);

    // Five hours bring two more chances, 1 + 2 = 3, with one hour left over, so the next is about
    // an hour off.
    Restart(5 * HOUR);
    EXPECT_EQ(prep()->GameChance, 3);
    EXPECT_NEAR(prep()->RemainingRechargeTime().TotalSeconds(), HOUR, 10);

    int recounts = 0;
    Count(prep()->OnChanceRecounted, recounts);
    // Three hours would fill the last two places. The rest of the absence is not saved up, and the
    // whole of it is announced once.
    Away(11 * HOUR);
    EXPECT_EQ(prep()->GameChance, 5);
    EXPECT_EQ(recounts, 1);
    EXPECT_TRUE(prep()->Notice.IsOn());
}

TEST_F(FacilitiesTest, ATourRunsAcrossARestartAndPaysOnce) {
    const auto stop = [] { return &Facilities().TouristAttraction; };
    const auto rabbit = [] { return &Town().Customers->GetCustomer(eCustomer::Rabbit); };
    rabbit()->OnSpawned();
    rabbit()->AddIntimacyTotalExp(8);
    stop()->LevelUp(1);
    stop()->PlayTour(eCustomer::Rabbit, {eTouristItem::Item2, eTouristItem::Item5, eTouristItem::Item9});

    Restart(3 * HOUR - 3);
    const unsigned gems = Wealth().Gem;
    // Three seconds too early: this pays nothing and must not end the tour, which is collected
    // below.
    EXPECT_EQ(stop()->FinishTourist(), 0);
    EXPECT_FALSE(stop()->Notice.IsOn());
    Wait(5);
    EXPECT_TRUE(stop()->Notice.IsOn());
    EXPECT_EQ(stop()->FinishTourist(), 3);

    Restart();
    // The reward was stored along with the end of the tour, so a restart neither loses it nor pays
    // it again.
    EXPECT_EQ(stop()->FinishTourist(), 0);
    EXPECT_EQ(rabbit()->IntimacyLevel, 2);
    EXPECT_EQ(Wealth().Gem, gems + 10);
    EXPECT_EQ(Wealth().CashRewardTicket_A, 1u);
}

TEST_F(FacilitiesTest, TheBonusBarWaitsForAClearViewAndShowsOnce) {
    BonusCashBarData& bar = Facilities().BonusCashBar;
    int shown = 0;
    bool inView = true;
    Count(bar.OnShowBar, shown);
    bar.IsTownInView = [&] { return inView; };
    bar.LevelUp(1);
    Wait(145);
    // 145 seconds in view were not enough to show the bar, yet 11 are once the view is back. So
    // the time spent out of view counts, and only the showing waits.
    inView = false;
    Wait(130);
    EXPECT_EQ(shown, 0);
    inView = true;
    Wait(11);
    EXPECT_EQ(shown, 1);

    bar.PlayProcessWhenShutdown();
    // A second shutdown must not set up a second showing: one more bar comes, between 18 and 48
    // seconds later.
    bar.PlayProcessWhenShutdown();
    Wait(18);
    EXPECT_EQ(shown, 1);
    Wait(30);
    EXPECT_EQ(shown, 2);
}

TEST_F(FacilitiesTest, BadSavedValuesFallBackAndTheRestLoads) {
    // Damaged values stand beside good ones in the same record, so the test shows how far each
    // fault reaches.
    Facilities().LoadJsonData(R"({
        "AutoTout": {"Level": 1, "UsingSkinNum": 7, "RemainingTime": 99999},
        "Stalls": [{"StallLevel": -4, "NotPickedUpProfit": "lots"}, {"StallLevel": 3}],
        "PrepIngredientsGame": {"GameChance": 80, "PlayableFoodType": "Gravel", "LastFoodRechargeTime": "noon"},
        "BGMList": {"BGMStates": ["Loop", "Loud", "ExceptLoop"], "LastSelectBGM": 9},
        "TouristAttraction": {"TouristInfo1": {"CustomerType": "Dragon", "TouristItem": ["Max", "Item3", 4]}},
        "SpecialQuestBoard": {"Items": [{"QuestType": "PickUpTrash", "RewardType": "Cash", "Client": "Dragon"}]},
        "Fence": {"Level": 1}})");
    const FacilitiesData& loaded = Facilities();
    EXPECT_TRUE(loaded.AutoTout.IsBuilt());
    EXPECT_EQ(loaded.AutoTout.UsingSkinNum, 0);
    EXPECT_FALSE(loaded.AutoTout.IsPlayingAutoTout());
    // A negative level becomes 0, and the stall after it is still read.
    EXPECT_EQ(loaded.Stalls[0].Level, 0);
    EXPECT_EQ(loaded.Stalls[1].Level, 3);
    // 80 is cut to the most that can be held, 5.
    EXPECT_EQ(loaded.PrepIngredientsGame.GameChance, 5);
    EXPECT_EQ(loaded.PrepIngredientsGame.PlayableFoodType, eStaffFood::StaffFood1);
    // The unknown word before it does not shift the states that follow.
    EXPECT_EQ(loaded.BGMList.BGMStates[2], eBGMState::ExceptLoop);
    EXPECT_EQ(loaded.BGMList.LastSelectBGM, eBGM::Track1);
    EXPECT_FALSE(loaded.TouristAttraction.IsEndTour1());
    // "Max" and the bare number are dropped, and the one valid item stays.
    EXPECT_EQ(loaded.TouristAttraction.TouristInfo1.TouristItem, std::vector{eTouristItem::Item3});
    // A quest whose client is unknown is left out whole.
    EXPECT_FALSE(loaded.SpecialQuestBoard.IsHaveAnyQuest());
    EXPECT_TRUE(loaded.Fence.IsBuilt());
}
