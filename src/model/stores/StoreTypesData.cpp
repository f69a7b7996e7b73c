/*
 * Owns the store type records and turns their levels into the percentages that floors add to their
 * fees. A group's levels are summed, the sum gives a rank, and the rank gives the bonus, computed
 * afresh on each call.
 */
#include "model/stores/StoreTypesData.h"

#include "foundation/save/Archive.h"
#include "model/tables/InfoTableMgr.h"

StoreTypesData::StoreTypesData() {
    // Records are found by enum value, so the table must keep the enum's order.
    for (const StoreInfo& info : InfoTableMgr::Instance().StoreInfos) Stores.emplace_back(info, *this);
}

void StoreTypesData::Fields(Archive& a) {
    a.Keyed<eStoreType>("StoreTypes", Stores);
}

void StoreTypesData::StoreTypeLevelUp(eStoreType type, int addLv) {
    GetStoreType(type).LevelUpUpgradeLevel(addLv);
    OnStoreTypeLevelUp.Raise(1);
}

unsigned StoreTypesData::GetGroupBonusTotalLv(eStoreGroup group) const {
    unsigned total = 0;
    for (const StoreTypeData& store : Stores) {
        if (store.Info.StoreGroup == group) total += store.UpgradeLevel;
    }
    return total;
}

int StoreTypesData::GetGroupBonusRank(eStoreGroup group) const {
    // Whole steps only: 65 levels make rank 2, a bonus of 20 percent.
    return static_cast<int>(GetGroupBonusTotalLv(group) / GROUP_BONUS_GAP);
}

double StoreTypesData::GetGroupBonus(eStoreGroup group) const {
    if (group <= eStoreGroup::None || group >= eStoreGroup::Max) return -1;
    return GROUP_BONUS_EFFECT_PER_LV * GetGroupBonusRank(group);
}

double StoreTypesData::GetStoreTypeUpgradeEffect(eStoreType type) const {
    if (type == eStoreType::None) return 0;
    const StoreTypeData& store = Stores.at(ToInt(type));
    // A type at level 4 in a group with 30 levels gets 10 + 3 = 13 percent. The early return for
    // None keeps the group's -1 out of the sum.
    return GetGroupBonus(store.Info.StoreGroup) + store.GetUpgradeLevelEffect(0);
}

std::uint64_t StoreTypesData::GetStoreTypesHonor() const {
    std::uint64_t honor = 0;
    for (const StoreTypeData& store : Stores) {
        if (store.IsOpen()) honor += store.GetHonor();
    }
    return honor;
}
