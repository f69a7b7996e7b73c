#include "model/facilities/StallData.h"

#include <cmath>

#include "foundation/save/Archive.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"

namespace {

/// Where each stall starts on the curves that they all share.
constexpr std::array<int, FacilitiesData::STALL_CNT> CURVE_OFFSETS{79, 386, 3094, 11102, 57744};

/// A curve over the level a: Scale * a^7 * (a + 1)^Exponent + Linear * a.
struct Curve {
    double Scale;
    double Exponent;
    double Linear;

    BigValue At(double a) const { return std::pow(a, 7) * Scale * std::pow(a + 1, Exponent) + a * Linear; }
};

constexpr Curve FEE{0.3, 0.2, 100};
constexpr Curve COST{0.6, 0.49, 800};

}  // namespace

StallData::StallData(int idx) : FacilityData(FacilitiesData::GetStallEnumFromIdx(idx)), Idx(idx) {}

void StallData::Fields(Archive& a) {
    a.InRange("StallLevel", Level, 0, MAX_LEVEL);
    a.AtLeast("NotPickedUpProfit", NotPickedUpProfit, 0);
    a("PickedUpLeafCnt", PickedUpLeafCnt);
}

void StallData::OnLoadCompleteEvent() {
    SetFee();
    SetLevelUpCost();
}

void StallData::LevelUp(int addLv) {
    DataMgr& data = DataMgr::Instance();
    FacilityData::LevelUp(addLv);
    SetFee();
    SetLevelUpCost();
    data.InGame->Facility.SetAverageStallFee();
    Level == 1 ? data.Additional->DailyQuest.CheckQuestOpenState() : OnLevelUpEffect.Raise();
}

double StallData::CurvePosition(int addLv) const {
    return Level + addLv + CURVE_OFFSETS.at(Idx);
}

BigValue StallData::GetFeeFormula(int addLv) const {
    return FEE.At(CurvePosition(addLv));
}

BigValue StallData::GetLevelUpCostFormula(int addLv) const {
    const double discount = DataMgr::Instance().Additional->TownAbility.GetEffect(eTownAbility::DecStallLevelUpCost, 0);
    const BigValue base = COST.At(CurvePosition(addLv));
    return base - base * BigValue(discount * 0.01);
}

BigValue StallData::GetSumLevelUpCost(int addLv) const {
    BigValue sum;
    for (int i = 0; i < addLv; ++i) sum += GetLevelUpCostFormula(i);
    return sum;
}

void StallData::SetFee() {
    CalculatedFee = GetFeeFormula(0);
    SetSellingFee();
}

void StallData::SetSellingFee() {
    const DataMgr& data = DataMgr::Instance();
    const double bonus = data.Additional->AdsBuff.StallFeeBuff() + data.InGame->Costumes.GetBuffValue(Type);
    SellingFee = CalculatedFee * BigValue(bonus * 0.01 + 1);
}

BigValue StallData::PickUpProfit() {
    const DataMgr& data = DataMgr::Instance();
    const BigValue profit = std::exchange(NotPickedUpProfit, 0);
    ++PickedUpLeafCnt;
    // The emptied pile is staged first, so that no flush can hold the leaves twice or not at all.
    data.InGame->LocalSave();
    data.Wealth->AddLeaf(profit);
    StoredData::FlushSave();
    return profit;
}
