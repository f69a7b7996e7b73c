/*
 * Runs one plot's construction, fees and cash piles, and carries them through the save. A
 * construction is stored by its end time; the seconds left are derived from that and counted down
 * on the clock's per-second event. StartBuild opens it, DecreaseTime shortens it, and it stays
 * pending at zero until FinishConstruction turns it into a built floor and tells the rest of the
 * town. Loading only restores the values; the countdown starts again with ResumeConstruction.
 */
#include "model/sites/SiteData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/analytics/FBAnalytics.h"
#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/customers/CustomersData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/SavedLimits.h"

namespace {

constexpr const char* NO_CONSTRUCTION = "none";
constexpr int FLOORS_THAT_DRAW_GUESTS = 3;

// The clamp keeps the cast within int. Fractions are cut toward zero, so 59.9 gives 59, and a
// moment already past gives a negative number.
int WholeSeconds(TimeSpan span) {
    return static_cast<int>(std::clamp<double>(span.TotalSeconds(), -MAX_SAVED_COUNT, MAX_SAVED_COUNT));
}

}  // namespace

SiteData::SiteData(InGameData& town, int siteIdx) : Town(town), SiteIdx(siteIdx) {
    // All floors exist from the start, built or not, so indexes 0 to 3 are valid; BuiltFloorNum
    // tells how many of them stand.
    for (int idx = 0; idx < MAX_FLOOR_NUM; ++idx) Floors.emplace_back(*this, idx);
}

void SiteData::Fields(Archive& a) {
    std::string construction = ConstructionInfo();
    a.Fixed("FSDatas", Floors);
    a.InRange("BuiltFloorNum", BuiltFloorNum, 0, MAX_FLOOR_NUM);
    a("ConstructionInfo", construction);
    a.EachChecked("NotPickedUpCashes", NotPickedUpCashes, [](const BigValue& pile) { return pile >= 0; });
    a("PickedUpCashCnt", PickedUpCashCnt);
    if (!a.IsLoading()) return;

    // Needs the BuiltFloorNum loaded above. The loop below then lifts each built floor to store
    // level 1 or more: with two floors built, a stored 0 on floor 0 or 1 becomes 1.
    ReadConstruction(construction);
    for (int idx = 0; idx < BuiltFloorNum; ++idx) Floors[idx].StoreLevel = std::max(Floors[idx].StoreLevel, 1);
}

void SiteData::ReadConstruction(const std::string& text) {
    _construction = Construction::Parse(text);
    // Only the next floor can be under construction: with two floors built, number 3 is kept,
    // while 2 or 4 is dropped.
    if (_construction && (IsBuildComplete() || _construction->FloorNum != BuiltFloorNum + 1)) _construction.reset();
    if (!_construction && text != NO_CONSTRUCTION) Log::Warning("A saved construction was not sound: {:.60}", text);
}

std::string SiteData::ConstructionInfo() const {
    return _construction ? _construction->ToString() : NO_CONSTRUCTION;
}

bool SiteData::CanBuildable() const {
    // Site 2, for example, opens once site 1 has its ground floor; site 0 has no condition.
    return SiteIdx == 0 || Town.Sites[SiteIdx - 1].IsBuilt();
}

void SiteData::StartBuild() {
    if (_construction || IsBuildComplete()) return;
    // The floor number counts from 1 but the table from 0: with one floor built, this starts
    // number 2 and looks up index 1.
    _construction = {BuiltFloorNum + 1, TimeMgr::Now() + SiteTable::GetConstructionTime(SiteIdx, BuiltFloorNum)};
    ResumeConstruction();
    Town.SaveWithWallet();
    Town.OnConstructionChanged.Raise();
}

void SiteData::ResumeConstruction() {
    // Removes earlier handlers first, so that a repeated call does not count each second twice.
    StopCountdown();
    if (!_construction) return;
    CalculateRemainingConstructionTime();
    TimeMgr::Instance().DecreaseTimePerSec.Add(this, &SiteData::DecreasePerTime);
    // The countdown knows only the ticks it was given, so after a break it is worked out again
    // from the end time.
    TimeMgr::Instance().OnBreakApplicationUnpause.Add(this, &SiteData::CalculateRemainingConstructionTime);
}

void SiteData::StopCountdown() {
    TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this);
    TimeMgr::Instance().OnBreakApplicationUnpause.RemoveAll(this);
}

void SiteData::CalculateRemainingConstructionTime() {
    if (_construction) _remainingConstructionTime = WholeSeconds(_construction->EndTime - TimeMgr::Now());
}

void SiteData::DecreasePerTime() {
    if (!_construction) return;
    DecreaseRemainingConstructionTime(1);
    DataMgr::Instance().LocalSave();
}

void SiteData::DecreaseRemainingConstructionTime(int sec) {
    _remainingConstructionTime -= sec;
    // Ends the countdown but not the construction. A speed-up may overshoot: 100 seconds left less
    // 1800 gives -1700, which counts as done.
    if (_remainingConstructionTime > 0) return;
    StopCountdown();
    DataMgr::Instance().BothSave();
}

void SiteData::DecreaseTime(TimeSpan time) {
    if (!_construction) return;
    // The end time moves along with the seconds left; otherwise the next recalculation would bring
    // the removed time back.
    _construction->EndTime = _construction->EndTime - time;
    ++_construction->SpeedUpCnt;
    DecreaseRemainingConstructionTime(WholeSeconds(time));
    DataMgr::Instance().BothSave();
}

void SiteData::FinishConstruction() {
    if (!_construction) return;
    // Taken before the construction is dropped, and both come before the events, so that listeners
    // find the floor built and nothing pending.
    BuiltFloorNum = _construction->FloorNum;
    _construction.reset();
    StopCountdown();

    Town.FloorStoreLevelUp(SiteIdx, BuiltFloorNum - 1, 1, false);
    if (BuiltFloorNum == 1) Town.OnBuildSiteEvent.Raise(1);
    Town.Customers->CheckOpenConditionAllBaseCustomer();
    Town.Customers->CheckOpenConditionAllGuest();
    Town.OnFloorFinished.Raise(*this);
    Town.OnConstructionChanged.Raise();
    CheckGuideQuest();
    DataMgr::Instance().LocalSave();
    ReportMilestones();
}

void SiteData::ReportMilestones() const {
    FBAnalytics::Send(fmt::format("SiteBuild_{}_{}", SiteIdx, BuiltFloorNum));
    // An exact match, so it is raised when the first site gets its third floor and not again for
    // the fourth.
    if (SiteIdx == 0 && BuiltFloorNum == FLOORS_THAT_DRAW_GUESTS) Town.OnGuestsInvited.Raise();
    const std::optional<std::string> milestone = SiteTable::GetMilestone(SiteIdx);
    if (milestone && BuiltFloorNum == 1) DataMgr::Instance().WriteHighUserInfo(*milestone);
}

void SiteData::DebugTestBuild() {
    _construction.reset();
    StopCountdown();
    BuiltFloorNum = MAX_FLOOR_NUM;
    for (FloorStoreData& floor : Floors) floor.LevelUp(1, true);
    Town.OnConstructionChanged.Raise();
}

void SiteData::SetAllFSFee() {
    for (FloorStoreData& floor : Floors) floor.SetFee();
}

void SiteData::SetAllFSLevelUpCost() {
    for (FloorStoreData& floor : Floors) floor.SetLevelUpCost();
}

void SiteData::SetFeeAboutFS() {
    // Starts from a real fee, since a zero would win every comparison below. The minimum covers
    // all built floors, the average only those with a store.
    MinFee = IsBuilt() ? Floors[0].DefaultFee : BigValue{};
    BigValue sum;
    int storeCnt = 0;
    for (const FloorStoreData& floor : Floors | std::views::take(BuiltFloorNum)) {
        MinFee = std::min(MinFee, floor.DefaultFee);
        if (!floor.IsStoreNotNone()) continue;
        sum += floor.CalculatedFee;
        ++storeCnt;
    }
    AverageFee = sum / storeCnt;
}

void SiteData::SetStaffBurning(int staffIdx) {
    for (FloorStoreData& floor : Floors) {
        // The site's other staff member keeps the selling fees of the floors matched to them.
        if (floor.MatchedStaffIdx() == staffIdx) floor.SetSellingFee();
    }
}

void SiteData::AddNotPickedUpCash(const BigValue& cash, Vec2 startPos) {
    const int idx = Random::Range(0, PILE_CNT);
    NotPickedUpCashes[idx] += cash;
    // Raised after the cash is added, so that a listener reading the pile sees the new sum.
    OnAddNotPickedUpCash.Raise(idx, startPos);
    _tutorialAction.Raise();
}

void SiteData::PickUpCash(int idx) {
    // Emptied before the save that also stores the wallet, so that the same cash is not stored in
    // both. An index outside the piles throws.
    NotPickedUpCashes.at(idx) = 0;
    ++PickedUpCashCnt;
    Town.SaveWithWallet();
    _tutorialAction.Raise();
}

void SiteData::OnSetGuideQuest(int siteIdx, int fsIdx) {
    _guideQuestFSIdx = siteIdx == SiteIdx ? std::optional(fsIdx) : std::nullopt;
    // Checked at once, because the awaited floor may already stand. A step for another site
    // disarms this one.
    CheckGuideQuest();
}

void SiteData::CheckGuideQuest() {
    // Index 2 is the third floor, so it needs a BuiltFloorNum of 3 or more.
    if (!_guideQuestFSIdx || BuiltFloorNum <= *_guideQuestFSIdx) return;
    // Disarmed first: what listens to the progress may arm the next step.
    _guideQuestFSIdx.reset();
    DataMgr::Instance().Additional->GuideQuest.AddProgress(1);
}
