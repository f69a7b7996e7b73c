#pragma once

#include "model/facilities/FacilityData.h"
#include "model/stores/FormulaPackage.h"

/// A stall: levelled up with cash, it earns leaves.
class StallData final : public FacilityData {
public:
    explicit StallData(int idx);

    const int Idx;
    BigValue CalculatedFee;
    /// With the ad's and the costume's bonus.
    BigValue SellingFee;
    BigValue LevelUpCost;
    BigValue NotPickedUpProfit;
    unsigned PickedUpLeafCnt = 0;

    /// On each level after the first: the town's stall plays its flash.
    Event<> OnLevelUpEffect;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();
    void LevelUp(int addLv) override;

    BigValue GetFeeFormula(int addLv) const;
    BigValue GetAddLevelFee(int addLv) const { return GetFeeFormula(addLv); }
    BigValue GetLevelUpCostFormula(int addLv) const;
    BigValue GetSumLevelUpCost(int addLv) const;
    void SetFee();
    void SetSellingFee();
    void SetLevelUpCost() { LevelUpCost = GetLevelUpCostFormula(0); }

    void AddNotPickedUpProfit(const BigValue& profit) { NotPickedUpProfit += profit; }
    /// Moves the pile into the wallet, stores both in one flush, and returns what it held.
    BigValue PickUpProfit();

private:
    const FormulaPackage _formulaPack;
};
