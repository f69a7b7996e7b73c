/*
 * Works out what a floor charges, what its next level costs and what must be built before it. Fees
 * come in layers: the curve's fee for the level, then percentages from the store type, staff, ads
 * and costumes on top. The floor keeps the results in fields, so a change to the level, the store
 * type or a buff must be followed by the matching setter. It also subscribes to its current store
 * type, and an upgrade there refreshes its fees.
 */
#include "model/stores/FloorStoreData.h"

#include "foundation/save/Archive.h"
#include "foundation/text/StrUtil.h"
#include "model/costumes/CostumesData.h"
#include "model/customers/CustomersData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffData.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"
#include "model/town/SavedLimits.h"

namespace {

constexpr int FEE_PER_LEVEL = 200;
constexpr int BASE_HONOR = 10;
constexpr int HONOR_PER_FLOOR = 20;
/// The first site of the upper terrace.
constexpr int SITE_UP_THE_STAIRS = 3;

AdditionalData& Additional() {
    return *DataMgr::Instance().Additional;
}

float LevelUpDiscount() {
    return Additional().TownAbility.GetEffect(eTownAbility::DecFloorStoreLevelUpCost);
}

// A percent of 25 multiplies the fee by 1.25.
BigValue Raised(const BigValue& fee, double percent) {
    return fee * (1 + BigValue(percent) * 0.01);
}

}  // namespace

FloorStoreData::FloorStoreData(SiteData& site, int floorIdx)
    : ParentSite(site),
      SiteIdx(site.SiteIdx),
      FloorIdx(floorIdx),
      _formulaPack(SiteTable::GetFormulaPack(SiteIdx, FloorIdx)) {}

void FloorStoreData::Fields(Archive& a) {
    a.ByName("StoreType", StoreType);
    a.InRange("StoreLevel", StoreLevel, 0, MAX_SAVED_LEVEL);
    a("VisitedCustomerCnt", VisitedCustomerCnt);
}

// The first floor of the first site has no conditions. Floor 0 of a later site depends on the site
// before it, and higher floors depend on their own site.
std::vector<OpenCondition> FloorStoreData::GetOpenCondition() const {
    std::vector<OpenCondition> conditions;
    if (SiteIdx > 0) conditions.push_back({eCondition::TownExpansionStep, std::to_string(SiteIdx)});
    if (SiteIdx == SITE_UP_THE_STAIRS && FloorIdx == 0)
        conditions.push_back(OpenCondition::FacilityBuilt(eFacility::Stairs1));
    if (FloorIdx > 0) {
        conditions.push_back(OpenCondition::FloorsBuilt(SiteIdx, FloorIdx));
    } else if (SiteIdx > 0) {
        conditions.push_back(OpenCondition::FloorsBuilt(SiteIdx - 1, SiteData::MAX_FLOOR_NUM - 1));
    }
    return conditions;
}

std::string FloorStoreData::FloorName() const {
    return StrUtil::ToI2("@FloorName", FloorIdx + 1);
}

int FloorStoreData::MatchedStaffIdx() const {
    return FloorIdx / SiteData::FLOORS_PER_STAFF;
}

std::uint64_t FloorStoreData::GetHonor() const {
    // Floors are numbered through the whole town, so each gives 20 more than the one before: 10,
    // 30, 50 and so on.
    return BASE_HONOR + HONOR_PER_FLOOR * (SiteIdx * SiteData::MAX_FLOOR_NUM + FloorIdx);
}

BigValue FloorStoreData::GetAddLevelFee(int addLv) const {
    return _formulaPack.Fee(StoreLevel + addLv, FEE_PER_LEVEL);
}

BigValue FloorStoreData::GetLevelUpCostFormula(int addLv) const {
    return _formulaPack.LevelUpCost(StoreLevel + addLv, LevelUpDiscount());
}

BigValue FloorStoreData::GetSumLevelUpCost(int addLv) const {
    return _formulaPack.LevelUpCosts(StoreLevel, addLv, LevelUpDiscount());
}

void FloorStoreData::SetFee() {
    // This comes first, because both other fees are raised from DefaultFee and not from each
    // other.
    DefaultFee = GetAddLevelFee(0);
    CalculatedFee = Raised(DefaultFee, ParentSite.Town.StoreTypes->GetStoreTypeUpgradeEffect(StoreType));
    SetSellingFee();
}

void FloorStoreData::SetSellingFee() {
    const InGameData& town = ParentSite.Town;
    // The percentages are summed before they are applied: bonuses of 50 and 20 give 1.7 times the
    // default fee, not 1.5 × 1.2 = 1.8. When only a buff changes, this method is enough, as
    // DefaultFee does not depend on buffs.
    const double percent = ParentSite.Staffs[MatchedStaffIdx()]->BurningFeeBuff +
                           town.StoreTypes->GetStoreTypeUpgradeEffect(StoreType) + Additional().AdsBuff.SiteFeeBuff() +
                           town.Costumes->GetBuffValue(SiteIdx);
    SellingFee = Raised(DefaultFee, percent);
}

void FloorStoreData::SetFeeAndNotifyParent() {
    SetFee();
    ParentSite.Town.OnChangedFSFee(SiteIdx);
}

void FloorStoreData::LevelUp(int addLevel, bool showlvUpEffect) {
    // The level must rise first, since the fee and the cost below are both read from it. Going
    // from 0 to 1 is the building of the floor and raises no level-up effect.
    StoreLevel += addLevel;
    SetFee();
    SetLevelUpCost();
    if (StoreLevel > 1 && showlvUpEffect) OnLevelUpEffect.Raise();
}

void FloorStoreData::ChangeStoreType(eStoreType type) {
    InGameData& town = ParentSite.Town;
    // The new type must be in place before the fees are set, as the bonus is looked up by
    // StoreType. The old one is kept to end its subscription.
    const eStoreType previous = std::exchange(StoreType, type);
    SetFeeAndNotifyParent();
    SetLevelUpCost();

    if (previous == eStoreType::None) {
        town.OnFirstStore.Raise(SiteIdx);
    } else {
        // Without this, upgrades of the old type would go on refreshing this floor. Choosing the
        // same type again removes the subscription and adds it back, so it never doubles.
        town.StoreTypes->GetStoreType(previous).OnUpgrade.RemoveAll(this);
    }
    // StoreGroup already answers for the new type here.
    if (StoreGroup() == eStoreGroup::Group5_Food) town.Customers->CheckOpenConditionAllBaseCustomer();
    town.StoreTypes->GetStoreType(type).OnUpgrade.Add(this, &FloorStoreData::SetFeeAndNotifyParent);
    town.SaveWithWallet();
}
