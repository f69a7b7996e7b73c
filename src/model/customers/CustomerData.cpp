/*
 * Takes a visitor from locked through unlocked to met, and then up the levels. IntimacyTotalExp is
 * the saved truth, with the stages before the first visit stored as negative numbers; the level
 * and the remaining experience are derived from it, so SetIntimacyLevel has to run after the total
 * changes. Conditions unlock a kind, its first spawn meets it, and experience does the rest. Fees
 * and daily gifts add their own rolls on top.
 */
#include "model/customers/CustomerData.h"

#include "foundation/save/Archive.h"
#include "foundation/text/StrUtil.h"
#include "foundation/util/Util.h"
#include "model/customers/CustomerBonus.h"
#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/SavedLimits.h"
#include "model/wealth/WealthData.h"

namespace {

constexpr float UNLOCK_MESSAGE_SECONDS = 3;
constexpr float UNLOCK_MESSAGE_DELAY = 5;
constexpr float GIFT_MESSAGE_SECONDS = 2;
constexpr float GIFT_CHANCE = 10;

/// What a kind may bring on its first visit of the day.
struct DailyGift {
    eCustomer Giver;
    eAsset Asset;
    unsigned Count;
    int FlyingIcons;
    eIconTxt Icon;
};

/// In the order of IsDailyCustomerFlag.
constexpr std::array DAILY_GIFTS{DailyGift{eCustomer::Cat, eAsset::Gem, 10, 5, eIconTxt::Gem},
                                 DailyGift{eCustomer::Ostrich, eAsset::AdsSkipTicket, 1, 1, eIconTxt::Foot}};

// Info is a reference, so guests share this one blank entry, which has to outlive them.
const CustomerInfo NO_CUSTOMER;

void Give(const DailyGift& gift, const CustomerData& giver) {
    DataMgr::Instance().Wealth->OnRewardEarned.Raise(gift.Asset, gift.Count, gift.FlyingIcons);
    // A single item shows just its icon; ten gems show the icon and 10.
    const std::string what = StrUtil::GetIconText(gift.Icon) + (gift.Count > 1 ? std::to_string(gift.Count) : "");
    giver.ParentData.OnMessage.Raise(Replace(StrUtil::ToI2("#@Bonus", what), "#", giver.Name()), GIFT_MESSAGE_SECONDS,
                                     0);
}

}  // namespace

CustomerData::CustomerData(const CustomerInfo& info, CustomersData& parent)
    : Key(EnumName(info.Type)), Info(info), ParentData(parent) {}

CustomerData::CustomerData(std::string key, CustomersData& parent)
    : Key(std::move(key)), Info(NO_CUSTOMER), ParentData(parent) {}

void CustomerData::Fields(Archive& a) {
    a.Note("IsOpen", IntimacyTotalExp >= 0);
    a.InRange("VisitCnt", VisitCnt, 0, MAX_SAVED_COUNT);
    // The lower bound is LOCKED and not 0, because -2 and -1 are stages that must survive a load.
    a.InRange("IntimacyTotalExp", IntimacyTotalExp, LOCKED, MAX_SAVED_COUNT);
    a("IsIntimacyStoryGotReward", IsIntimacyStoryGotReward);
    a.Keyed<eTourPlace>("VisitedPlace", _visitedPlace);
}

std::string CustomerData::Name() const {
    return StrUtil::ToI2(Key);
}

std::int64_t CustomerData::CurrentNeedLvUpExp() const {
    // Level 1 reads entry 0 and level 9 the last, entry 8. The two guards keep the index inside
    // the table.
    return IsOpen() && !IsMaxLevel() ? IntimacyNeedLevelUpExp[IntimacyLevel - 1] : 0;
}

void CustomerData::AddIntimacyTotalExp(std::int64_t exp) {
    const int oldLevel = IntimacyLevel;
    IntimacyTotalExp = std::clamp<std::int64_t>(IntimacyTotalExp + exp, LOCKED, MAX_SAVED_COUNT);
    SetIntimacyLevel();
    // One gain may cross several levels, and the honor is still recalculated once, after the level
    // is set.
    if (oldLevel >= 0 && IntimacyLevel > oldLevel) DataMgr::Instance().Wealth->CalculateAdditionalHonor(true);
}

void CustomerData::SetIntimacyLevel() {
    if (IntimacyTotalExp < 0) {
        IntimacyLevel = IntimacyTotalExp == UNLOCKED ? 0 : -1;
        return;
    }
    IntimacyLevel = 1;
    IntimacyRemainingExp = IntimacyTotalExp;
    // Levels are counted afresh from the total: 30 pays 10 and then 15, which gives level 3 with 5
    // left over. The top level needs 690. IsMaxLevel() has to be tested, because the cost there is
    // 0 and the loop would not end.
    while (!IsMaxLevel() && IntimacyRemainingExp >= CurrentNeedLvUpExp()) {
        IntimacyRemainingExp -= CurrentNeedLvUpExp();
        ++IntimacyLevel;
    }
    if (IsMaxLevel()) IntimacyRemainingExp = 0;
    // This only switches the mark on; GetStoryReward takes it off. Guests are left out because
    // they have no kind to mark.
    if (!IsGuest() && GetAnyStoryGettableReward()) ParentData.SetRewardWaiting(Info.Type, true);
}

bool CustomerData::IsIntimacyStoryGettableReward(int idx) const {
    return IsIntimacyStoryShowable(idx) && !IsIntimacyStoryGotReward.at(idx);
}

bool CustomerData::GetAnyStoryGettableReward() const {
    return std::ranges::any_of(std::views::iota(0, STORY_CNT),
                               [this](int idx) { return IsIntimacyStoryGettableReward(idx); });
}

void CustomerData::GetStoryReward(int idx) {
    IsIntimacyStoryGotReward.at(idx) = true;
    // The mark goes with the last waiting reward, so the flag above must be set before asking.
    if (!GetAnyStoryGettableReward()) ParentData.SetRewardWaiting(Info.Type, false);
}

BigValue CustomerData::GetCalculateFSFeeWithBuff(const BigValue& fsFee, eStoreGroup group, int visitedFSCnt) const {
    return RollBuff(fsFee, CustomerBonus::Of(Info.Type).AppliesInStore(group, visitedFSCnt));
}

BigValue CustomerData::GetCalculateStallFeeWithBuff(const BigValue& fsFee) const {
    return RollBuff(fsFee, CustomerBonus::Of(Info.Type).Where == CustomerBonus::eWhere::EveryStall);
}

BigValue CustomerData::RollBuff(const BigValue& fee, bool bMayApply) const {
    const bool bLucky = Util::RollPercent() <= Info.Buff.GetProbability(IntimacyLevel);
    // The buff's value is a factor and not a percentage to add: 2 turns a fee of 100 into 200.
    return bMayApply && bLucky ? fee * Info.Buff.GetValue(IntimacyLevel) : fee;
}

void CustomerData::CheckCondition() {
    TryUnlock(Info.OpenConditions);
    // Reached for kinds unlocked earlier as well, not just for one that has been unlocked by this
    // call.
    if (IsSpawnAble()) ParentData.RegisterOpendBaseCustomer(Info.Type, IntimacyLevel);
}

void CustomerData::TryUnlock(const std::vector<OpenCondition>& conditions) {
    // Only a locked kind gets past this, so repeated checks neither announce it again nor wipe the
    // experience of one already met.
    if (IntimacyTotalExp != LOCKED || !Util::IsConditionComplete(conditions)) return;
    IntimacyTotalExp = UNLOCKED;
    SetIntimacyLevel();
    ParentData.OnMessage.Raise(StrUtil::ToI2("NewCustomerMessage"), UNLOCK_MESSAGE_SECONDS, UNLOCK_MESSAGE_DELAY);
}

void CustomerData::OnSpawned() {
    if (IntimacyTotalExp < 0) Meet();
    ++VisitCnt;
    RollDailyGift();
}

void CustomerData::Meet() {
    // Zero experience means level 1, so the kind already counts as open when the honor is
    // recalculated and listeners are told.
    IntimacyTotalExp = 0;
    SetIntimacyLevel();
    DataMgr::Instance().Wealth->CalculateAdditionalHonor(true);
    ParentData.OnNewCustomer.Raise(*this);
    DataMgr::Instance().BothSave();
}

void CustomerData::RollDailyGift() {
    const auto* gift = std::ranges::find(DAILY_GIFTS, Info.Type, &DailyGift::Giver);
    if (gift == DAILY_GIFTS.end()) return;
    // The gift's position is also the index of its flag, so both must keep the same order. The
    // flag is set before the roll, which leaves one try until it is cleared.
    if (std::exchange(ParentData.IsDailyCustomerFlag[gift - DAILY_GIFTS.begin()], true)) return;
    if (Util::RollPercent() <= GIFT_CHANCE) Give(*gift, *this);
    // Saved after a losing roll too, so that a restart does not bring another try.
    DataMgr::Instance().LocalSave();
}
