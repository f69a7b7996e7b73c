/*
 * Exercises the daily quests, achievements, guide, request board and attendance through saves,
 * restarts and changes of day. Progress comes in through town and game events or by direct
 * updates, and is then claimed through the complete, clear or receive calls. Claims are often
 * repeated or made too early, to show that they pay nothing then. Records are fetched again
 * through the accessors after a restart, so that the checks see what was loaded.
 */
#include "model/RecordsFixture.h"
#include "model/quests/GameEvents.h"

namespace {

class QuestRecordsTest : public RecordsFixture {
protected:
    static DailyQuestData& Daily() { return Additional().DailyQuest; }
    static GuideQuestData& Guide() { return Additional().GuideQuest; }
    static SpecialQuestBoardData& Board() { return Facilities().SpecialQuestBoard; }
    static AchievementItemData& Achievement(eQuest key) { return Additional().Achievement.GetAchievement(key); }

    // Adds one at a time until the quest has enough, and leaves the claiming to the caller. A
    // quest that is already met is not touched.
    static void Finish(QuestItemData& quest) {
        while (!quest.IsEnoughCnt()) quest.UpdateValue(1);
    }
};

}  // namespace

TEST_F(QuestRecordsTest, ADailyQuestCountsEventsWhileAnAchievementAddsTheirCounts) {
    int notices = 0;
    Count(Daily().OnNotice, notices);
    // Each raise carries 10. The daily quest counts raises and stops at 50 of the 52, with one
    // notice, while the achievement adds up the amounts: 52 * 10 = 520.
    for (int i = 0; i < 52; ++i) Town().OnFloorStoreLevelUp.Raise(10);
    EXPECT_EQ(Daily().GetQuest(eQuest::FloorStoreLevelUp).ProgressCount, 50);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Achievement(eQuest::FloorStoreLevelUp).ProgressCount, 520);
}

TEST_F(QuestRecordsTest, DailyQuestsAndTheirBonusPayOnceADay) {
    CollectRewards();
    // Nothing has been touted yet, so this claim must fail without paying, and the bonus must stay
    // shut.
    Daily().CompleteQuest(eQuest::ToutCustomer, {});
    EXPECT_FALSE(Daily().ReceiveBonusReward());
    EXPECT_TRUE(_rewards.empty());

    for (const eQuest key : Daily().OpendQuests) {
        Finish(Daily().GetQuest(key));
        Daily().CompleteQuest(key, {});
        // The second claim must add nothing, neither to the rewards nor to the achievement, which
        // ends at 4 for the four quests paid.
        Daily().CompleteQuest(key, {});
    }
    EXPECT_EQ(_rewards, (Rewards{{eAsset::Cash, 70},
                                 {eAsset::PureHonor, 20},
                                 {eAsset::AutoToutTicket, 1},
                                 {eAsset::CashRewardTicket_A, 1}}));
    EXPECT_EQ(Achievement(eQuest::ClearDailyQuest).ProgressCount, 4);

    Restart();
    // Opens one more daily quest after all the others were cleared. The bonus already earned must
    // still be paid, once.
    Facilities().AutoTout.LevelUp(1);
    EXPECT_TRUE(Daily().IsOpen(eQuest::AutoTout));
    EXPECT_TRUE(Daily().ReceiveBonusReward());
    EXPECT_FALSE(Daily().ReceiveBonusReward());

    Away(24 * HOUR);
    EXPECT_EQ(Daily().GetClearQuestCount(), 0);
    EXPECT_FALSE(Daily().IsGetBonusReward || Daily().IsAllClear);
}

TEST_F(QuestRecordsTest, AchievementsCarryTheirSurplusAndStopAtTheirCap) {
    Achievement(eQuest::ToutCustomer).UpdateValue(250);
    EXPECT_TRUE(Achievement(eQuest::ToutCustomer).ReceiveReward());
    SaveAndRestart();
    AchievementItemData& touts = Achievement(eQuest::ToutCustomer);
    EXPECT_EQ(touts.NextNeedCount(), 190);
    EXPECT_TRUE(touts.ReceiveReward());
    // Two rewards have used 190 of the 250 touts. The 60 left over are kept, but are too few for a
    // third.
    EXPECT_EQ(touts.ProgressCount, 60);
    EXPECT_FALSE(touts.ReceiveReward());

    AchievementItemData& sites = Achievement(eQuest::BuildSite);
    sites.UpdateValue(9);
    while (sites.ReceiveReward()) {
    }
    EXPECT_EQ(sites.GotRewardCnt, 5);
}

TEST_F(QuestRecordsTest, AQuestSavedWithAnotherRewardStartsAfresh) {
    // Progress is kept only if the saved reward type matches the quest's present one. The touting
    // quest no longer pays gems, so its 9 is dropped, while the feeding quest matches and keeps
    // its 1.
    Daily().LoadJsonData(R"({"Quests": {"ToutCustomer": {"RewardType": "Gem", "ProgressCount": 9},
                                        "FeedStaff": {"RewardType": "AdsSkipTicket", "ProgressCount": 1}}})");
    EXPECT_EQ(Daily().GetQuest(eQuest::ToutCustomer).ProgressCount, 0);
    EXPECT_EQ(Daily().GetQuest(eQuest::FeedStaff).ProgressCount, 1);
}

TEST_F(QuestRecordsTest, TheGuideMovesOnOnlyFromStepsThatAreMet) {
    Guide().ClearQuest();
    EXPECT_EQ(Guide().CurrentQuest->QuestType, eGuideQuestList::Build_S1F2);
    // Set while the guide still stands at its first step, which looks at the town itself and so
    // accepts floors that no event reported.
    Town().Sites[0].BuiltFloorNum = 2;
    Facilities().QueueSign.LevelUp(1);
    SaveAndRestart();
    Guide().ClearQuest();

    EXPECT_FALSE(Guide().Notice.IsOn());
    GameEvents::Instance().OnKillFlyingCash.Raise(1);
    GameEvents::Instance().OnKillFlyingCash.Raise(1);
    // The second raise adds nothing, as progress stops at what the step needs. The notice has to
    // be worked out again from this saved progress after the restart.
    EXPECT_EQ(Guide().CurrentQuest->Progress, 1);
    SaveAndRestart();
    EXPECT_TRUE(Guide().Notice.IsOn());

    Guide().ClearQuest();
    Guide().ClearQuest();
    EXPECT_EQ(Guide().CurrentQuest->QuestType, eGuideQuestList::Build_BonusCashBar);
    EXPECT_FALSE(Guide().IsCompleteCondition());
    Facilities().BonusCashBar.LevelUp(1);
    EXPECT_TRUE(Guide().IsCompleteCondition());
}

TEST_F(QuestRecordsTest, TheGuideEndsInAFinishedTown) {
    for (SiteData& site : Town().Sites) site.BuiltFloorNum = SiteData::MAX_FLOOR_NUM;
    for (FacilityData* facility : Facilities().All()) facility->Level = 1;
    Guide().AddProgress(1);
    Guide().ClearQuest();
    // Raised only after the first step is cleared, because the step that counts this event comes
    // next. The loop that follows ends only if the condition is false once no quest is left.
    GameEvents::Instance().OnKillFlyingCash.Raise(1);
    while (Guide().IsCompleteCondition()) Guide().ClearQuest();
    EXPECT_TRUE(Guide().IsAllClear());
    EXPECT_EQ(Guide().CurrentQuest, nullptr);
}

TEST_F(QuestRecordsTest, SavedRequestsCountTheirOwnEventOnce) {
    const std::string request =
        R"({"QuestType": "Group3Customer", "NeedCount": 100, "RewardType": "Cash", "Client": "Cat"})";
    // Two equal requests with an empty slot between them. Loading, restarting and levelling up
    // must leave each hooked to its event once: two matching raises give the third slot 2, not
    // more, and the cleaned first slot hears nothing.
    Board().LoadJsonData(R"({"Level": 1, "Items": [)" + request + ", {}, " + request + "]}");
    SaveAndRestart();
    Board().LevelUp(1);
    Additional().UpdateQuestDataValue(eStoreGroup::Group3_Leisure);
    Additional().UpdateQuestDataValue(eStoreGroup::Group1_Snack);
    Board().Items[0].CleanQuest();
    Additional().UpdateQuestDataValue(eStoreGroup::Group3_Leisure);
    EXPECT_EQ(Board().Items[0].ProgressCount, 0);
    EXPECT_EQ(Board().Items[2].ProgressCount, 2);

    // Requests take the first free slot, so Rabbit gets the cleaned slot 0 and Bear the empty slot
    // 1.
    for (const eCustomer client : {eCustomer::Rabbit, eCustomer::Bear}) Board().AcceptRequest(client);
    EXPECT_EQ(Board().Items[1].Client, eCustomer::Bear);
}

TEST_F(QuestRecordsTest, TheTwentyFirstRequestWaitsForTheNextDay) {
    Board().LevelUp(1);
    for (int i = 0; i < 21; ++i) {
        Board().AcceptRequest(eCustomer::Rabbit);
        EXPECT_NE(Board().Items[0].QuestType, eQuest::ToutChatterCustomer);
        Finish(Board().Items[0]);
        // Pays for the first 20 rounds. In the last one the request is finished but stays on the
        // board, with its notice off, until the next day lets it be claimed.
        Board().CompleteQuest(0);
    }
    EXPECT_EQ(Achievement(eQuest::ClearSpecialQuest).ProgressCount, 20);
    SaveAndRestart();
    EXPECT_FALSE(Board().Notice.IsOn());

    Away(24 * HOUR);
    EXPECT_TRUE(Board().Notice.IsOn());
    Board().CompleteQuest(0);
    EXPECT_EQ(Board().QuestClearCnt, 21u);
}

TEST_F(QuestRecordsTest, TheStampAndTheAllowancesReturnAtNineAndNoSooner) {
    EXPECT_TRUE(Additional().Attendance.Attendance());
    Additional().OnWatchedAdsGem();
    // The fixture's clock starts at 10:00, so this lands at 08:59:55 the next day. The wait of
    // seven seconds then passes nine while the game runs, without a restart and before 24 hours
    // are over.
    SaveAndRestart(23 * HOUR - 5);
    EXPECT_FALSE(Additional().Attendance.Attendance());
    EXPECT_EQ(Additional().DailyAdsGemRemainingWatchedCnt, 4);

    Wait(7);
    EXPECT_TRUE(Additional().Attendance.Attendance());
    EXPECT_EQ(Additional().DailyAdsGemRemainingWatchedCnt, 5);
    SaveAndRestart();
    EXPECT_FALSE(Additional().Attendance.Attendance());
    EXPECT_EQ(Additional().Attendance.AttendedDaysOfWeek(), 2u);
}
