/*
 * Keeps the board's request slots, the day's claim limit and the badge. AcceptRequest fills a free
 * slot, and CompleteQuest counts the claim and frees it. Slots count only once the board is built,
 * so subscribing happens both after a load and on level-up.
 */
#include "model/quests/SpecialQuestBoardData.h"

#include <algorithm>
#include "model/customers/CustomersData.h"

#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

SpecialQuestBoardData::SpecialQuestBoardData()
    : FacilityData(eFacility::SpecialQuestBoard), LastRequestTime(TimeMgr::Now()) {
    for (SpecialQuestItemData& item : Items) item.OnNotice.Add(this, [this] { Notice.Set(true); });
}

void SpecialQuestBoardData::Fields(Archive& a) {
    FacilityData::Fields(a);
    a("Items", Items);
    a.InRange("TodayClearedCount", TodayClearedCount, 0, DAILY_CLEAR_LIMIT_CNT);
    a("QuestClearCnt", QuestClearCnt);
    a("LastRequestTime", LastRequestTime);
}

void SpecialQuestBoardData::OnLoadCompleteEvent() {
    AddEventAllQuest();
    CheckNotice();
}

void SpecialQuestBoardData::OnDailyReset() {
    TodayClearedCount = 0;
    // Slots survive the new day, so a request that was met but held back by the limit lights the
    // badge again.
    CheckNotice();
}

void SpecialQuestBoardData::LevelUp(int addLv) {
    FacilityData::LevelUp(addLv);
    if (Level == 1) OnBuilt.Raise();
    AddEventAllQuest();
}

int SpecialQuestBoardData::GetCurrentQuestCnt() const {
    return static_cast<int>(std::ranges::count_if(Items, &SpecialQuestItemData::IsActive));
}

// With no free slot the request is dropped, so ask IsAcceptableRequest first.
void SpecialQuestBoardData::AcceptRequest(eCustomer customerType) {
    auto* const empty = std::ranges::find_if_not(Items, &SpecialQuestItemData::IsActive);
    if (empty != Items.end()) empty->Accept(customerType);
    DataMgr::Instance().BothSave();
}

void SpecialQuestBoardData::CompleteQuest(int idx) {
    SpecialQuestItemData& item = Items.at(idx);
    // An empty slot stops here too, as its progress of 0 is below NO_NEED.
    if (!item.IsEnoughCnt() || IsFinishTodayLimit()) return;
    ++TodayClearedCount;
    ++QuestClearCnt;
    // Has to precede CleanQuest, which sets the client to None.
    DataMgr::Instance().InGame->Customers->GetCustomer(item.Client).AddIntimacyTotalExp(1);
    item.CleanQuest();
    CheckNotice();
    OnQuestClear.Raise(1);
}

void SpecialQuestBoardData::CheckNotice() {
    Notice.Set(!IsFinishTodayLimit() && std::ranges::any_of(Items, &QuestItemData::IsEnoughCnt));
}

void SpecialQuestBoardData::AddEventAllQuest() {
    if (!IsBuilt()) return;
    for (SpecialQuestItemData& item : Items) item.AddEvent();
}
