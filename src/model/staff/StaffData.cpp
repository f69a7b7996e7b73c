/*
 * Keeps one staff member's heart level, burning turns, story rewards and costumes, bound to one
 * site. HeartExp is what gets saved; the level is worked out from it after each change or load,
 * and in turn sets the fee buff and the length of turns and rests. Changes are passed on through
 * the site's fees and through events.
 */
#include "model/staff/StaffData.h"

#include "foundation/save/Archive.h"
#include "foundation/text/StrUtil.h"
#include "model/staff/StaffsData.h"
#include "model/tables/EnumRange.h"
#include "model/town/InGameData.h"
#include "model/town/SavedLimits.h"

namespace {
constexpr float STAFF_A_REST = 180;
constexpr float STAFF_B_TURN = 3;
constexpr float STAFF_B_REST = 190;
constexpr float STAFF_B_REST_SAVED_PER_LEVEL = 10;
}  // namespace

StaffData::StaffData(eStaffType type, SiteData& siteData)
    : StaffType(type), StaffIntIdx(ToInt(type) % SiteData::STAFF_CNT), MatchedSite(siteData) {
    // The site keeps a plain pointer, so this object must stay at its address while the site uses
    // it. Even types take place 0, odd ones place 1.
    MatchedSite.Staffs[StaffIntIdx] = this;
}

void StaffData::Fields(Archive& a) {
    a.Note("Name", Name());
    a.InRange("HeartExp", HeartExp, NOT_HIRED, MAX_SAVED_COUNT);
    a.Null("IsCostumeOpen");
    a("IsStoryGotReward", IsStoryGotReward);
    // The level is not stored, so it has to be derived again here.
    if (a.IsLoading()) SetLevel();
}

std::string StaffData::Name() const {
    return StrUtil::ToI2(EnumName(StaffType));
}

bool StaffData::IsOpenable() const {
    return !IsOpend() && MatchedSite.BuiltFloorNum > OpenConditionFSIdx();
}

int StaffData::OpenConditionFSIdx() const {
    // Staff A waits for floor index 0 and staff B for index 2, which means one and three built
    // floors.
    return StaffIntIdx * SiteData::FLOORS_PER_STAFF;
}

OpenCondition StaffData::GetOpenCondition() const {
    return OpenCondition::FloorsBuilt(MatchedSite.SiteIdx, OpenConditionFSIdx() + 1);
}

void StaffData::OnEmploy() {
    if (IsOpend()) return;
    HeartExp = 0;
    // Adding nothing still sets the level from the new HeartExp.
    AddExp(0);
}

bool StaffData::AddExp(int exp) {
    const int oldLevel = HeartLevel;
    // Added in 64 bits, because 1,000,000,000 plus 2,000,000,000 would overflow an int before the
    // clamp could act.
    HeartExp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{HeartExp} + exp, NOT_HIRED, MAX_SAVED_COUNT));
    SetLevel();
    const bool bRose = HeartLevel > oldLevel;
    if (bRose && IsAnyStoryGettableReward()) RefreshStoryNotice();
    return bRose;
}

void StaffData::SetLevel() {
    HeartLevel = 0;
    int rest = HeartExp;
    // Each entry is the step from one level to the next, not a total. With steps of, say, 10 and
    // 20, an exp of 25 gives level 1 with 15 left over.
    for (const int need : StaffTable::HeartNeedExp) {
        if (rest < need) break;
        rest -= need;
        ++HeartLevel;
    }
}

void StaffData::SetBurning(bool on) {
    IsOnBurning = on;
    // Fixed when the turn is set: a level gained later does not change it. It must precede the
    // call below, which has the site set its selling fees anew.
    BurningFeeBuff = on ? StaffTable::FeeBuff[HeartLevel] : 0;
    MatchedSite.SetStaffBurning(StaffIntIdx);
}

int StaffData::LevelAfter(int addLv) const {
    return std::clamp(HeartLevel + addLv, 0, StaffTable::MAX_LEVEL);
}

float StaffData::GetBurningTime(int addLv) const {
    return IsStaffA() ? StaffTable::BurningTimes[LevelAfter(addLv)] : STAFF_B_TURN;
}

float StaffData::GetRestTime(int addLv) const {
    // Staff A rests equally long at any level; staff B at level 3 rests 190 - 30 = 160.
    return IsStaffA() ? STAFF_A_REST
                      : STAFF_B_REST - STAFF_B_REST_SAVED_PER_LEVEL * static_cast<float>(LevelAfter(addLv));
}

bool StaffData::IsAnyStoryGettableReward() const {
    return std::ranges::any_of(std::views::iota(0, STORY_CNT), [this](int idx) { return IsStoryGettableReward(idx); });
}

void StaffData::GetStoryReward(int idx) {
    IsStoryGotReward.at(idx) = true;
    RefreshStoryNotice();
}

void StaffData::RefreshStoryNotice() const {
    MatchedSite.Town.Staffs->OnStoryRewardChanged.Raise(MatchedSite.SiteIdx);
}

eConversation StaffData::GetConversation(int idx) const {
    // Relies on the conversations standing in the order of the staff types, STORY_CNT for each:
    // type 2 with idx 1 lies 2 * STORY_CNT + 1 places after the first.
    return MemberAfter(eConversation::Site1StaffALv1_4, ToInt(StaffType) * STORY_CNT + idx);
}

void StaffData::SetCostume(eCostumeType type, CostumeData* costume) {
    _equiped.at(ToInt(type)) = costume;
    OnCostumeChanged.Raise(type);
}
