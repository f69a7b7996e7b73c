#pragma once

#include <deque>

#include "model/stores/StoreTypeData.h"

/// The fifteen store types, and the bonus that each group earns from their levels together.
class StoreTypesData final : public BaseData {
public:
    static constexpr int GROUP_BONUS_GAP = 30;
    static constexpr double GROUP_BONUS_EFFECT_PER_LV = 10;

    StoreTypesData();

    /// By eStoreType.
    std::deque<StoreTypeData> Stores;

    /// Quests count this: 1 for each purchase, however many levels it bought.
    Event<std::int64_t> OnStoreTypeLevelUp;
    /// A type was opened or upgraded. NoticeStoreUpgrade listens.
    Event<> OnUpgradeLevelChanged;
    /// The new-store-type popup listens, and shows itself.
    Event<eStoreType> OnNewStoreType;

    void Fields(Archive& a) override;

    StoreTypeData& GetStoreType(eStoreType type) { return Stores.at(ToInt(type)); }
    /// The caller pays, and saves.
    void StoreTypeLevelUp(eStoreType type, int addLv);

    unsigned GetGroupBonusTotalLv(eStoreGroup group) const;
    int GetGroupBonusRank(eStoreGroup group) const;
    /// The levels gathered towards the next rank.
    unsigned GetRemainingGroupBonusLv(eStoreGroup group) const { return GetGroupBonusTotalLv(group) % GROUP_BONUS_GAP; }
    /// In percent; -1 for what is no group.
    double GetGroupBonus(eStoreGroup group) const;
    /// The type's own bonus and its group's, in percent; 0 for an empty floor.
    double GetStoreTypeUpgradeEffect(eStoreType type) const;
    std::uint64_t GetStoreTypesHonor() const;
};
