#pragma once

#include "engine/core/Event.h"
#include "foundation/save/BaseData.h"
#include "model/conditions/OpenCondition.h"
#include "model/stores/FormulaPackage.h"
#include "model/stores/StoreType.h"

class SiteData;

/// One floor of a site: its store, its level, and the fees and cost that follow from them.
class FloorStoreData final : public BaseData {
public:
    static constexpr int VisitableCustomerCnt = 4;
    /// The seconds that a customer spends inside.
    static constexpr float StoreUsingTime = 5;

    FloorStoreData(SiteData& site, int floorIdx);

    SiteData& ParentSite;
    const int SiteIdx;
    const int FloorIdx;
    eStoreType StoreType = eStoreType::None;
    /// 0 until the floor is built.
    int StoreLevel = 0;
    std::uint64_t VisitedCustomerCnt = 0;

    /// The bare curve; with the store type's upgrades; and with every buff, which is what a customer pays.
    BigValue DefaultFee;
    BigValue CalculatedFee;
    BigValue SellingFee;
    BigValue LevelUpCost;

    /// The FloorStore in the town listens, and plays its effect.
    Event<> OnLevelUpEffect;

    void Fields(Archive& a) override;

    eStoreGroup StoreGroup() const { return Util::GetStoreGroup(StoreType); }
    bool IsStoreNotNone() const { return StoreType != eStoreType::None; }
    bool IsBuilt() const { return StoreLevel > 0; }
    bool IsBuildable() const { return Util::IsConditionComplete(GetOpenCondition()); }
    std::vector<OpenCondition> GetOpenCondition() const;
    std::string FloorName() const;
    int MatchedStaffIdx() const;
    std::uint64_t GetHonor() const;

    /// The default fee after so many more levels.
    BigValue GetAddLevelFee(int addLv) const;
    /// The cost of the step that follows so many more levels.
    BigValue GetLevelUpCostFormula(int addLv) const;
    BigValue GetSumLevelUpCost(int addLv) const;

    void SetFee();
    void SetSellingFee();
    void SetLevelUpCost() { LevelUpCost = GetLevelUpCostFormula(0); }
    /// Go through InGameData::FloorStoreLevelUp, which also keeps the averages.
    void LevelUp(int addLevel, bool showlvUpEffect);
    void ChangeStoreType(eStoreType type);

private:
    void SetFeeAndNotifyParent();

    const FormulaPackage _formulaPack;
};
