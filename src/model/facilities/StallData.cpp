/*
 * Keeps one stall's level, its two fees, its level-up cost and the pile of leaves that it has
 * earned but not yet handed over. Loading and levelling up both work the fees and the cost out
 * again from the level, which is why none of these is saved. The base fee comes from the stall's
 * curve, and the selling fee is that figure with the current bonuses on top, so a change of bonus
 * needs only SetSellingFee.
 */
#include "model/facilities/StallData.h"

#include "foundation/save/Archive.h"
#include "model/costumes/CostumesData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/SavedLimits.h"
#include "model/wealth/WealthData.h"

namespace {

/// Where each stall starts on the curves that they all share.
constexpr std::array<int, FacilitiesData::STALL_CNT> CURVE_OFFSETS{79, 386, 3094, 11102, 57744};

constexpr int FEE_PER_LEVEL = 100;

float LevelUpDiscount() {
    return DataMgr::Instance().Additional->TownAbility.GetEffect(eTownAbility::DecStallLevelUpCost, 0);
}

}  // namespace

StallData::StallData(int idx)
    : FacilityData(FacilitiesData::GetStallEnumFromIdx(idx)), Idx(idx), _formulaPack{CURVE_OFFSETS.at(idx)} {}

void StallData::Fields(Archive& a) {
    a.InRange("StallLevel", Level, 0, MAX_SAVED_LEVEL);
    a.AtLeast("NotPickedUpProfit", NotPickedUpProfit, 0);
    a("PickedUpLeafCnt", PickedUpLeafCnt);
}

void StallData::OnLoadCompleteEvent() {
    SetFee();
    SetLevelUpCost();
}

void StallData::LevelUp(int addLv) {
    const DataMgr& data = DataMgr::Instance();
    FacilityData::LevelUp(addLv);
    SetFee();
    SetLevelUpCost();
    // Comes after SetFee, so that this stall already has the fee of its new level when the average
    // is set.
    data.InGame->Facility->SetAverageStallFee();
    // Level 1 is the stall's opening: the daily quests are checked, and no level-up effect plays.
    Level == 1 ? data.Additional->DailyQuest.CheckQuestOpenState() : OnLevelUpEffect.Raise();
}

BigValue StallData::GetFeeFormula(int addLv) const {
    return _formulaPack.Fee(Level + addLv, FEE_PER_LEVEL);
}

BigValue StallData::GetLevelUpCostFormula(int addLv) const {
    return _formulaPack.LevelUpCost(Level + addLv, LevelUpDiscount());
}

BigValue StallData::GetSumLevelUpCost(int addLv) const {
    return _formulaPack.LevelUpCosts(Level, addLv, LevelUpDiscount());
}

void StallData::SetFee() {
    CalculatedFee = GetFeeFormula(0);
    SetSellingFee();
}

void StallData::SetSellingFee() {
    const DataMgr& data = DataMgr::Instance();
    const double bonus = data.Additional->AdsBuff.StallFeeBuff() + data.InGame->Costumes->GetBuffValue(Type);
    // The two bonuses are percentages that add up before they multiply: 50 and 20 give a factor of
    // 1.7, not 1.8.
    SellingFee = CalculatedFee * BigValue(bonus * 0.01 + 1);
}

BigValue StallData::PickUpProfit() {
    const DataMgr& data = DataMgr::Instance();
    // Swaps the pile for zero, so a second call pays nothing, though it still counts as a pick-up.
    const BigValue profit = std::exchange(NotPickedUpProfit, 0);
    ++PickedUpLeafCnt;
    // The emptied pile is staged first, so that no flush can hold the leaves twice or not at all.
    data.InGame->LocalSave();
    data.Wealth->AddLeaf(profit);
    return profit;
}
