/*
 * Works through the daily quests, achievements, guide, attendance sheet and request board by
 * pressing their buttons and comparing balances, badges and texts. Tests often put the model into
 * the wanted state first, through Wallet, Daily, Board and Fulfil, and leave only the claim itself
 * to the screen. Rewards fly to the wallet after a claim, so waits, restarts and a launch in
 * mid-flight are used to show that each of these claims is kept and paid once. Press suits
 * ordinary steps, while a bare Tap is used where the moment right after the touch matters or a
 * refusal is expected.
 */
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "foundation/time/TimeMgr.h"
#include "goals/quests/AchievementItem.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/quests/GameEvents.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/notices/NoticeMgr.h"
#include "support/PlayTest.h"

namespace {

constexpr double DAY = 24 * 3600;

class QuestScreensTest : public PlayTest {
protected:
    // Looked up through Data() on each call, so no reference has to outlive a Restart.
    static WealthData& Wallet() { return *Data().Wealth; }
    static DailyQuestData& Daily() { return Data().Additional->DailyQuest; }
    static SpecialQuestBoardData& Board() { return Data().InGame->Facility->SpecialQuestBoard; }
    static bool IsLit(eBadge badge) { return NoticeMgr::Instance().IsOn(badge); }

    // Counts up by one until the quest has enough, so a quest that is already met stays as it is.
    static void Fulfil(QuestItemData& quest) {
        while (!quest.IsEnoughCnt()) quest.UpdateValue(1);
    }

    // The half second lets whatever the button opens or changes appear before the next check.
    void Press(std::string_view name) {
        Tap(name);
        Wait(0.5);
    }
};

TEST_F(QuestScreensTest, ADailyQuestRisesWhenReadyAndPaysOnce) {
    Start("after-tutorial");
    Press("btn_quest");
    // Tap throws when the button cannot be tapped, which is how these tests show that a reward is
    // not on offer.
    EXPECT_THROW(Tap("DailyQuestItem/btn_reward"), std::runtime_error);
    // One raise fills this quest's whole target, shown below as "1 / 1".
    GameEvents::Instance().OnTooMuchTout.Raise(1);
    EXPECT_TRUE(IsLit(eBadge::DailyQuest));
    Press("tabBtn_dailyQuest");
    EXPECT_EQ(TextOf("DailyQuestItem/txt_progress"), "1 / 1");

    // Closed with the gems still in the air.
    Tap("DailyQuestItem/btn_reward");
    EXPECT_FALSE(IsLit(eBadge::DailyQuest));
    Restart();
    EXPECT_EQ(Wallet().Gem, 15U);
    Press("btn_quest");
    // The bonus counts claimed quests, here one of five, and the count has outlived the restart.
    EXPECT_EQ(TextOf("_bonus/txt_progress"), "1 / 5");
    EXPECT_THROW(Tap("DailyQuestItem/btn_reward"), std::runtime_error);
}

TEST_F(QuestScreensTest, TheBonusPaysOnceAndAnOpenPopupFollowsTheReset) {
    Start("after-tutorial");
    for (const eQuest kind : Daily().OpendQuests) Fulfil(Daily().GetQuest(kind));
    Press("btn_quest");
    for (size_t i = 0; i < Daily().OpendQuests.size(); ++i) {
        // Checked before each claim, the last one included: the bonus stays shut while a single
        // daily quest is unclaimed.
        EXPECT_THROW(Tap("btn_getReward"), std::runtime_error);
        Press("DailyQuestItem/btn_reward");
    }
    Wait(4);
    // A bonus set by hand makes the balances below predictable. Types and counts pair up by index:
    // 20 honor, 10 gems and 1 ticket, so the 15 gems already held become 25.
    Daily().BonusRewardType = {eAsset::PureHonor, eAsset::Gem, eAsset::AdsSkipTicket};
    Daily().BonusRewardCnts = {20, 10, 1};
    Press("btn_getReward");
    Press("GetRewardPopup/btn_confirm");
    EXPECT_EQ(Wallet().PureHonor, 40U);
    EXPECT_EQ(Wallet().Gem, 25U);
    EXPECT_EQ(Wallet().AdsSkipTicket, 1U);
    EXPECT_TRUE(IsVisible("_opend"));
    EXPECT_FALSE(IsVisible("btn_getReward"));

    Restart();
    Press("btn_quest");
    EXPECT_EQ(Wallet().Gem, 25U);
    EXPECT_FALSE(IsVisible("btn_getReward"));

    // The popup stays open while the day passes, so the texts below show that it redraws itself at
    // the reset.
    Away(DAY);
    EXPECT_EQ(TextOf("_bonus/txt_progress"), "0 / 5");
    EXPECT_THROW(Tap("btn_getReward"), std::runtime_error);
    EXPECT_THROW(Tap("DailyQuestItem/btn_reward"), std::runtime_error);
}

TEST_F(QuestScreensTest, AchievementsOpenAtTheOneThatIsReady) {
    Start("after-tutorial");
    Data().Additional->Achievement.GetAchievement(eQuest::BuildSite).ReceiveReward();
    AchievementItemData& capped = Data().Additional->Achievement.GetAchievement(eQuest::BuildSite);
    // The loop below runs until the cap is reached, so an achievement without one has to fail here
    // first.
    ASSERT_NE(capped.ProgressMax, AchievementItemData::NO_CAP);
    while (!capped.IsReachedMax()) {
        Fulfil(capped);
        capped.ReceiveReward();
    }
    AchievementItemData& last = Data().Additional->Achievement.GetAchievement(eQuest::Attendance);
    Fulfil(last);
    Press("btn_quest");
    Press("tabBtn_achievement");
    // Finds the row by the address of the data it shows, so it must be given the live object and
    // not a copy.
    const auto rowOf = [](const AchievementItemData& data) -> Node& {
        for (Node* node : Scene::Instance().Root().Subtree()) {
            if (const auto* row = node->Get<AchievementItem>(); row && row->Data == &data) return *node;
        }
        throw std::runtime_error("no row");
    };
    // Pairs the card's sprite with the pad's own active flag, so that one comparison covers both.
    const auto looks = [&](const AchievementItemData& data) {
        Node& row = rowOf(data);
        return std::pair{row.Get<Image>()->GetSprite()->Name, row.Find("_pad")->IsActiveSelf()};
    };
    EXPECT_EQ(looks(last), std::pair(std::string("theme/card-ready"), true));
    EXPECT_EQ(looks(capped), std::pair(std::string("theme/card"), true)) << "a capped row keeps its mark";
    const Node* button = rowOf(last).Find("btn_reward");
    // Tapped by position because the second tap must be sent even if the button has gone; by name
    // it would throw. The reward may still be paid only once.
    Tap(button->WorldPosition());
    Tap(button->WorldPosition());
    Restart();
    EXPECT_EQ(Wallet().Gem, 105U);
    EXPECT_FALSE(IsLit(eBadge::Achievement));
}

TEST_F(QuestScreensTest, TheGuidePaysForAStepAndMovesOn) {
    Start("after-tutorial");
    Press("btn_showGuideQuest");
    Press("btn_move");
    // The guide's move button has led to the building list and folded the guide away, so the guide
    // is opened again afterwards.
    Press("BuildingListPopup/btn_close");
    EXPECT_FALSE(IsVisible("GuideQuestObj/_content"));
    Press("btn_showGuideQuest");
    EXPECT_EQ(TextOf("GuideQuestObj/txt_reward"), ConvertUnit::ToCash(Data().InGame->AverageAllSiteFee * 80));
    // Looks the card up anew on each call, so it reports the sprite of that moment.
    const auto paper = [] {
        return Scene::Instance().Root().Find("GuideQuestObj")->Find("_content")->Get<Image>()->GetSprite()->Name;
    };
    EXPECT_EQ(paper(), "theme/card");
    SiteData& site = Data().InGame->Sites[0];
    // Building the first site in the model is what meets the guide's current step; no button of
    // the guide is involved.
    site.StartBuild();
    site.FinishConstruction();
    EXPECT_EQ(paper(), "theme/card-ready") << "a step that is met shows its reward's card";
    // Taken after the site is built and before the claim, since the reward follows the average fee
    // of that moment. An average of 200 would add 16,000.
    const BigValue expected = Wallet().Cash + Data().InGame->AverageAllSiteFee * 80;
    Press("GuideQuestObj/btn_reward");
    EXPECT_FALSE(IsVisible("btn_move"));
    EXPECT_THROW(Tap("GuideQuestObj/btn_reward"), std::runtime_error);
    EXPECT_EQ(paper(), "theme/card");
    Wait(4);
    EXPECT_EQ(Wallet().Cash, expected);

    Restart();
    EXPECT_EQ(Wallet().Cash, expected);
    EXPECT_EQ(Data().Additional->GuideQuest.CurrentQuest->QuestType, eGuideQuestList::KillFlyingCash);
    EXPECT_FALSE(Data().Additional->GuideQuest.IsCompleteCondition());

    Start("full");
    EXPECT_FALSE(IsVisible("btn_showGuideQuest"));
}

TEST_F(QuestScreensTest, TheSheetWaitsForItsStampAndGoesRoundTheWeek) {
    Start("after-tutorial");
    EXPECT_FALSE(IsVisible("AttendancePopup"));
    // Six days already attended make the next stamp the seventh, whose mark is index 6.
    Data().Additional->Attendance.AttendedCnt = 6;
    Restart(DAY);
    // The sheet can still be pressed after this Back, while the one that follows the second stamp
    // closes it.
    Back();
    Wait(0.5);
    Press("AttendancePopup/btn_attendance");
    EXPECT_TRUE(IsVisible("_attendedMark[6]"));
    EXPECT_THROW(Tap("AttendancePopup/btn_attendance"), std::runtime_error);

    Wait(4);
    // Raising the reset by hand starts a new day with the sheet open. The seven marks are cleared
    // and the button takes a press again.
    TimeMgr::Instance().OnDailyReset.Raise();
    Wait(0.5);
    EXPECT_FALSE(IsVisible("_attendedMark"));
    Press("AttendancePopup/btn_attendance");
    Back();
    EXPECT_FALSE(IsVisible("AttendancePopup"));
    Restart();
    EXPECT_FALSE(IsVisible("AttendancePopup"));
    EXPECT_EQ(Wallet().Gem, 205U);
    EXPECT_EQ(Wallet().AutoToutTicket, 1U);
}

TEST_F(QuestScreensTest, RequestsAreClaimedWithinTheLimitOrGivenUp) {
    Start("full");
    Board().AcceptRequest(eCustomer::Rabbit);
    Board().AcceptRequest(eCustomer::Fox);
    Board().Items[0].RewardType = eAsset::AdsSkipTicket;
    Board().Items[0].RewardCnt = 1;
    // With the day's limit used up, even a fulfilled request pays nothing and stays on the board.
    Board().TodayClearedCount = SpecialQuestBoardData::DAILY_CLEAR_LIMIT_CNT;
    const unsigned tickets = Wallet().AdsSkipTicket;
    Press("_btnSpecialQuest");
    EXPECT_TRUE(IsVisible("_new"));
    Fulfil(Board().Items[0]);
    Press("SpecialQuestPopup/btn_reward");
    EXPECT_EQ(Wallet().AdsSkipTicket, tickets);

    Wait(3);
    // The reset makes room under the limit, so the same press now pays the ticket.
    Board().OnDailyReset();
    Press("SpecialQuestPopup/btn_reward");
    EXPECT_EQ(Wallet().AdsSkipTicket, tickets + 1);
    Press("btn_giveUp");
    Press("YesNoPopup/btn_no");
    EXPECT_EQ(Board().GetCurrentQuestCnt(), 1);
    Press("btn_giveUp");
    Press("YesNoPopup/btn_yes");
    EXPECT_TRUE(IsVisible("_noneQuest"));
    // Only the claim counts towards the day; the request that was given up does not.
    EXPECT_EQ(TextOf("txt_today"), "1 / 20");
    Restart();
    EXPECT_FALSE(Board().IsHaveAnyQuest());
    EXPECT_EQ(Data().InGame->Customers->GetCustomer(eCustomer::Rabbit).IntimacyTotalExp, 1);
}

// The game is killed while the coins fly: the restarted town holds the claim taken and its reward paid once.
TEST_F(QuestScreensTest, AClaimKilledInMidFlightIsKeptAndPaidOnce) {
    // Claims, lets a tenth of a second pass, proves that some of the reward is still flying, and
    // launches the game again. A failed ASSERT leaves only this lambda, so the checks after the
    // call still run.
    const auto killMidFlight = [this](std::string_view claim, eAsset kind) {
        Tap(claim);
        Wait(0.1);
        ASSERT_GT(GoUpWealthEffect::Instance().InFlight(kind), BigValue{}) << claim;
        Launch({});
        Settle();
    };

    Start("after-tutorial");
    SiteData& site = Data().InGame->Sites[0];
    site.StartBuild();
    site.FinishConstruction();
    const BigValue cash = Wallet().Cash + Data().InGame->AverageAllSiteFee * 80;
    Press("btn_showGuideQuest");
    killMidFlight("GuideQuestObj/btn_reward", eAsset::Cash);
    // Compared as text, so only the digits that ToString prints have to agree.
    EXPECT_EQ(Wallet().Cash.ToString(), cash.ToString());
    EXPECT_EQ(Data().Additional->GuideQuest.CurrentQuest->QuestType, eGuideQuestList::KillFlyingCash);

    Data().Additional->Attendance.AttendedCnt = 6;
    // The seventh day's reward is 200 gems. The sum is taken before the restart, while the balance
    // is still untouched.
    unsigned gems = Wallet().Gem + 200;
    Restart(DAY);
    Back();
    Wait(0.5);
    killMidFlight("AttendancePopup/btn_attendance", eAsset::Gem);
    EXPECT_EQ(Wallet().Gem, gems);
    EXPECT_TRUE(Data().Additional->Attendance.IsTodayAttendance);
    EXPECT_EQ(Data().Additional->Attendance.AttendedCnt, 7U);

    Start("full");
    Board().AcceptRequest(eCustomer::Rabbit);
    Board().Items[0].RewardType = eAsset::Gem;
    Board().Items[0].RewardCnt = 10;
    Fulfil(Board().Items[0]);
    gems = Wallet().Gem + 10;
    // The clear has to be counted exactly once, so the expected value is fixed before the claim.
    const int cleared = Board().TodayClearedCount + 1;
    Press("_btnSpecialQuest");
    killMidFlight("SpecialQuestPopup/btn_reward", eAsset::Gem);
    EXPECT_EQ(Wallet().Gem, gems);
    EXPECT_EQ(Board().TodayClearedCount, cleared);
    EXPECT_FALSE(Board().IsHaveAnyQuest());
}

TEST_F(QuestScreensTest, EveryRequestFitsItsCardInBothLanguages) {
    using enum eQuest;
    for (const char* language : {"en", "ko"}) {
        Start("full", language);
        for (int slot = 0; slot < SpecialQuestItemData::SPEECH_CNT; ++slot) {
            Board().AcceptRequest(eCustomer::Duck);
            // Each request gets a different speech, so a single opening of the popup shows them
            // all.
            Board().Items[slot].SpeechIdx = slot;
        }
        for (const eQuest kind :
             {Group1Customer, Group2Customer, Group3Customer, Group4Customer, Group5Customer, GiveWaterToCustomer,
              ToutChatterCustomer, PickUpNotPickedUpCash, PickUpNotPickedUpLeaf, PickUpTrash}) {
            // All the requests switch to the same kind together, which tests every speech with
            // that kind's texts in one go.
            for (int slot = 0; slot < SpecialQuestItemData::SPEECH_CNT; ++slot) Board().Items[slot].QuestType = kind;
            Press("_btnSpecialQuest");
            EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << language << ' ' << EnumName(kind);
            // A text containing this piece would be a term's key shown in place of its words.
            EXPECT_EQ(TextOf("txt_speech[2]").find("_Speech_"), std::string::npos);
            Press("SpecialQuestPopup/btn_close");
        }
    }
}

}  // namespace
