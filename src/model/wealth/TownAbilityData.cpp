/*
 * Keeps a level from 0 to MAX_LEVEL for each ability and turns it into an effect, a gem price and,
 * after a level-up, recalculated facility costs.
 */
#include "model/wealth/TownAbilityData.h"

#include "foundation/save/Archive.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

namespace {

// In the order of the enum. IncOffLineMaxTime, at 15 a level, reaches 150 at level 10.
constexpr std::array<float, ToInt(eTownAbility::Max)> EFFECT_PER_LEVEL{15, 1, 1, 1, 3};

bool IsAbility(eTownAbility ability) {
    return ToInt(ability) >= 0 && ability < eTownAbility::Max;
}

}  // namespace

void TownAbilityData::Fields(Archive& a) {
    for (const eTownAbility ability : EnumValues<eTownAbility>()) {
        a.InRange(EnumName(ability) + "Level", _levels[ToInt(ability)], 0, MAX_LEVEL);
        // No such ability exists, but the format has its key.
        if (ability == eTownAbility::IncOffLineMaxTime) a.Note("IncOffLineRewardLevel", 0);
    }
}

unsigned TownAbilityData::GetLevel(eTownAbility ability) const {
    return IsAbility(ability) ? _levels[ToInt(ability)] : 0;
}

float TownAbilityData::GetEffect(eTownAbility ability, int addLevel) const {
    if (!IsAbility(ability)) return 0;
    // The level is made signed before the sum, so a negative addLevel cannot wrap. IncAdsReward at
    // level 4 gives 12, and 15 with an addLevel of 1.
    return EFFECT_PER_LEVEL[ToInt(ability)] * static_cast<float>(static_cast<int>(GetLevel(ability)) + addLevel);
}

unsigned TownAbilityData::GetLevelUpCost(eTownAbility ability) const {
    // The last price is for the step from 9 to 10, so level 10 must not index the table.
    return IsMaxLevel(ability) ? 0 : LEVELUP_COST[GetLevel(ability)];
}

void TownAbilityData::LevelUp(eTownAbility ability) {
    if (!IsAbility(ability) || IsMaxLevel(ability)) return;
    // Raised first, so that the recalculations below run with the new level in place.
    ++_levels[ToInt(ability)];

    InGameData& town = *DataMgr::Instance().InGame;
    switch (ability) {
        case eTownAbility::DecFloorStoreLevelUpCost: town.SetAllFSLevelUpCost(); break;
        case eTownAbility::DecStallLevelUpCost: town.Facility->SetAllStallLevelUpCost(); break;
        default: return;
    }
    OnCostsLowered.Raise();
}
