/*
 * Checks that every quest kind is advanced by its own deed and by no other. A map pairs each kind
 * with an action, either a real call on the town or a bare raise of the event. One counter for
 * each kind is hooked up before the first deed, and after each deed all counters are read and set
 * back to zero. A new quest kind needs an entry in the map, because the lookup throws for a kind
 * without one.
 */
#include "model/TownFixture.h"
#include "model/quests/GameEvents.h"

namespace {

using QuestEventsTest = TownFixture;

TEST_F(QuestEventsTest, EachKindCountsItsOwnDeedAndNoOther) {
    using enum eQuest;
    const GameEvents& events = GameEvents::Instance();
    AdditionalData& additional = *Data().Additional;
    // The action keeps a reference to the event, so the event has to outlive the map.
    const auto raise = [](const Event<std::int64_t>& event) { return [&event] { event.Raise(1); }; };
    // The group is captured by value because the parameter is gone by the time the action runs.
    // Groups count from 0 here, so Group1Customer goes with 0 and Group5Customer with 4.
    const auto serve = [&](int group) {
        return [&additional, group] { additional.UpdateQuestDataValue(eStoreGroup{group}); };
    };
    const auto win = [](eGuest guest) { return [guest] { Customers().GetGuest(guest).MiniGameResult(true); }; };

    SpecialQuestBoardData& board = Town().Facility->SpecialQuestBoard;
    board.AcceptRequest(eCustomer::Rabbit);
    // Fills the request by hand, so that completing it later can succeed as the deed for
    // ClearSpecialQuest.
    board.Items[0].ProgressCount = board.Items[0].NeedCount;
    const std::map<eQuest, Action> deeds{
        {ToutCustomer, [] { Town().Tout->SubtractEnergy(); }},
        {AutoTout, raise(events.OnTooMuchTout)},
        {PlayPrepIngredients, raise(events.OnPrepIngredientsClear)},
        {KillFlyingCash, raise(events.OnKillFlyingCash)},
        {FloorStoreLevelUp, [] { Town().FloorStoreLevelUp(0, 0, 1, false); }},
        {FeedStaff, [] { Town().Staffs->FeedStaff(eStaffType::Site1StaffA, 1); }},
        {PickUpNotPickedUpCash, raise(events.OnPickUpCash)},
        {PickUpNotPickedUpLeaf, raise(events.OnPickUpLeaf)},
        {Group1Customer, serve(0)},
        {Group2Customer, serve(1)},
        {Group3Customer, serve(2)},
        {Group4Customer, serve(3)},
        {Group5Customer, serve(4)},
        {ClearDailyQuest, [&] { additional.DailyQuest.CompleteQuest(AutoTout, {}); }},
        {BuildSite, raise(Town().OnBuildSiteEvent)},
        {Attendance, [&] { additional.Attendance.Attendance(); }},
        {ToutChatterCustomer, raise(events.OnToutChatterCustomer)},
        {PlaySnakesLadders, win(eGuest::GuestSnakesLadders)},
        {WinCardGameA, win(eGuest::GuestCardGameA)},
        {WinCardGameB, win(eGuest::GuestCardGameB)},
        {ClearWhackAMole, win(eGuest::GuestWhackAMole)},
        {KillDisrupter, win(eGuest::GuestDisrupter)},
        {ToutGuide, win(eGuest::GuestGuide)},
        {CustomerScreeCapture, raise(events.OnCaptureWithCustomer)},
        {GiveWaterToCustomer, [] { Customers().OnClikedExpBalloon(eCustomer::Rabbit); }},
        {StallLevelUp, [] { Town().Facility->FacilityLevelUp(eFacility::Stall1, 10); }},
        {StoreTypeLevelUp, [] { Types().StoreTypeLevelUp(eStoreType::Donut, 10); }},
        {ClearSpecialQuest, [&] { board.CompleteQuest(0); }},
        {PickUpTrash, [] { Town().RemoveTrashCnt(0); }}};

    // A deque leaves its elements in place as it grows at the end, so a counter hooked by AddEvent
    // keeps its address while later ones are added. A vector could move them.
    std::deque<DailyQuestItemData> counters;
    for (const eQuest kind : EnumValues<eQuest>()) counters.emplace_back(kind, 100, eAsset::Gem, 1).AddEvent();
    for (const eQuest done : EnumValues<eQuest>()) {
        deeds.at(done)();
        for (DailyQuestItemData& counter : counters) {
            // Reads the count and clears it in one go, so each deed is judged alone and a stray
            // count is reported against the deed that caused it.
            EXPECT_EQ(std::exchange(counter.ProgressCount, 0), counter.QuestType == done ? 1 : 0)
                << EnumName(counter.QuestType) << " after " << EnumName(done);
        }
    }
}

}  // namespace
