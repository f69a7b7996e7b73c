/*
 * Keeps one record per customer kind and per guest kind, built from the info tables, and sorts the
 * kinds into lists of who may come. The lists are not saved: at load completion the records check
 * their conditions again and fill them through the Register methods. A spawn draws from the
 * customer lists, and a first arrival moves its kind from the waiting list to the joined one.
 */
#include "model/customers/CustomersData.h"

#include "engine/core/Random.h"
#include "foundation/save/Archive.h"
#include "foundation/util/Util.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/tables/InfoTableMgr.h"

namespace {

constexpr float NEWCOMER_CHANCE = 15;
const Vec2 TOWN_AUTOTOUT_DELAY{35, 40};

template <class Kind>
bool Contains(const std::vector<Kind>& kinds, Kind kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

template <class Kind>
void Join(std::vector<Kind>& kinds, Kind kind) {
    if (!Contains(kinds, kind)) kinds.push_back(kind);
}

void CompleteLoad(CustomerData& kind) {
    kind.SetIntimacyLevel();
    kind.CheckCondition();
}

}  // namespace

CustomersData::CustomersData() {
    // Table rows must stand in enum order without gaps, since the records are looked up by the
    // enum's value.
    for (const CustomerInfo& info : InfoTableMgr::Instance().CustomerInfos) BaseCustomers.emplace_back(info, *this);
    for (const GuestInfo& info : InfoTableMgr::Instance().GuestInfos) Guests.emplace_back(info, *this);
}

void CustomersData::Fields(Archive& a) {
    a.Keyed<eCustomer>("BaseCustomers", BaseCustomers);
    a.Keyed<eGuest>("Guests", Guests);
    a("IsDailyCustomerFlag", IsDailyCustomerFlag);
}

void CustomersData::OnLoadCompleteEvent() {
    std::ranges::for_each(BaseCustomers, CompleteLoad);
    std::ranges::for_each(Guests, CompleteLoad);
}

CustomerData* CustomersData::GetRandomOpendCustomer(bool isAuto) {
    // A roll of 15 or less brings a newcomer, and so does any roll while nobody has joined, as
    // there is no one else to draw. An automatic arrival gets null in that case, even with
    // newcomers waiting.
    const bool bNewcomer = !isAuto && !NewSpawnableCustomers.empty() &&
                           (Util::RollPercent() <= NEWCOMER_CHANCE || !IsAnyCustomerSpawnable());
    if (!bNewcomer) return IsAnyCustomerSpawnable() ? &GetCustomer(Random::Pick(OpendBaseCustomers)) : nullptr;

    // The kind that has waited longest goes first.
    const eCustomer kind = NewSpawnableCustomers.front();
    Admit(kind);
    return &GetCustomer(kind);
}

void CustomersData::Admit(eCustomer type) {
    std::erase(NewSpawnableCustomers, type);
    Join(OpendBaseCustomers, type);
}

std::uint64_t CustomersData::GetCustomersHonor() const {
    std::uint64_t honor = 0;
    // A negative level honor counts as 0; added to the unsigned sum, it would wrap round.
    for (const eCustomer kind : OpendBaseCustomers) honor += std::max(BaseCustomers[ToInt(kind)].GetLevelHonor(0), 0);
    return honor;
}

void CustomersData::CheckOpenConditionAllBaseCustomer() {
    for (CustomerData& customer : BaseCustomers) customer.CheckCondition();
}

void CustomersData::CheckOpenConditionAllGuest() {
    for (GuestData& guest : Guests) guest.CheckCondition();
}

void CustomersData::OnClikedExpBalloon(eCustomer type) {
    GetCustomer(type).AddIntimacyTotalExp(1);
    OnClikedSpeechBalloon.Raise(1);
}

void CustomersData::TestOpenBaseCustomer() {
    for (const eCustomer kind : EnumValues<eCustomer>()) Admit(kind);
}

float CustomersData::GetAutoToutDelay() {
    const Vec2 range = GetAutoToutDelayVector(0);
    return Random::Range(range.x, range.y);
}

Vec2 CustomersData::GetAutoToutDelayVector(int addTownAbilityLevel) {
    const TownAbilityData& abilities = DataMgr::Instance().Additional->TownAbility;
    return TOWN_AUTOTOUT_DELAY - abilities.GetEffect(eTownAbility::DecAutoTout, addTownAbilityLevel);
}

// A kind may have been admitted and still be at level 0. Without the look at the joined list,
// registering it again would put it back among the waiting.
void CustomersData::RegisterOpendBaseCustomer(eCustomer type, int level) {
    if (level > 0) {
        Admit(type);
    } else if (!Contains(OpendBaseCustomers, type)) {
        Join(NewSpawnableCustomers, type);
    }
}

void CustomersData::RegisterOpendGuest(eGuest type) {
    Join(OpendGuestCustomers, type);
}

void CustomersData::SetRewardWaiting(eCustomer type, bool bWaiting) {
    if (bWaiting) {
        Join(BaseCustomersGettableReward, type);
    } else {
        std::erase(BaseCustomersGettableReward, type);
    }
    // Raised even when the list did not change.
    OnBaseCustomersGettableReward.Raise(static_cast<int>(BaseCustomersGettableReward.size()));
}
