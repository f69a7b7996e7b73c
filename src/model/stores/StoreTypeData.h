#pragma once

#include "engine/core/Event.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/save/BaseData.h"
#include "model/tables/Infos.h"

class StoreTypesData;

/// One kind of store: opened by honor, then upgraded with leaves for every floor that holds it.
class StoreTypeData final : public BaseData {
public:
    StoreTypeData(const StoreInfo& info, StoreTypesData& parent);

    const StoreInfo& Info;
    StoreTypesData& Parent;
    /// The honor that the town must have. It is never spent.
    const unsigned PurchaseCostHonor;
    /// 0 until opened.
    unsigned UpgradeLevel;
    unsigned VisitedCnt = 0;
    /// Opened, and not yet seen in the store list.
    bool _bNew = false;

    /// Raised on opening too.
    Event<> OnUpgrade;

    void Fields(Archive& a) override;

    std::string Name() const;
    bool IsOpen() const { return UpgradeLevel > 0; }
    bool IsPurchaseAble() const;
    std::uint64_t GetHonor() const;

    /// In leaves: the upgrade that follows so many more levels, and the next so many together.
    BigValue GetUpgradeCost(int addLv) const;
    BigValue GetSumUpgradeCost(int addLv) const;
    /// The type's own fee bonus in percent, after so many more levels.
    double GetUpgradeLevelEffect(int addLv) const { return static_cast<double>(UpgradeLevel) + addLv - 1; }

    void OnPurchase();
    /// Opens the type with no conditions and no save.
    void TestOpen();
    /// Go through StoreTypesData::StoreTypeLevelUp, which quests count.
    void LevelUpUpgradeLevel(int addLv);
    void OffNew() { _bNew = false; }
    void OnVisit() { ++VisitedCnt; }

private:
    void Announce();
};
