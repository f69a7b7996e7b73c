#pragma once

#include "engine/core/Enum.h"
#include "model/customers/CustomerKind.h"
#include "model/facilities/FacilityType.h"

/// The counters of the town that something can wait for.
NAMED_ENUM(eCondition, None = -1, EnoughCash, EnoughHonor, Site1BuiltNum, Site2BuiltNum, Site3BuiltNum, Site4BuiltNum,
           Site5BuiltNum, FacilityBuilt_AutoTout, FacilityBuilt_QueueSign, FacilityBuilt_BonusCashBar,
           FacilityBuilt_PrepIngredients, FacilityBuilt_Stall1, FacilityBuilt_EntranceSign, FacilityBuilt_TipObj,
           FacilityBuilt_Stall2, FacilityBuilt_SpecialQuestBoard, FacilityBuilt_TouristAttraction,
           FacilityBuilt_FirstFloorRoad, FacilityBuilt_BGMList, FacilityBuilt_Stall3, FacilityBuilt_Stairs1,
           FacilityBuilt_Streetlamp1, FacilityBuilt_Farm1, FacilityBuilt_Stall4, FacilityBuilt_SecondFloorRoad,
           FacilityBuilt_Fence, FacilityBuilt_Farm2, FacilityBuilt_Stall5, FacilityBuilt_Streetlamp2, TownLevel,
           AttendanceCnt, PlayTime_Minutes, BaseCustomerKind, PrepIngredientsClearCnt, GetTipObjCash_Up50Percent,
           WhackAMoleClearCnt, CardGameAWinCnt, CardGameBWinCnt, TownExpansionStep, KillDisrupter, SnakesLadderPlayCnt,
           IdenticalFoodGroupCnt, PickedUpCash, SpecialQuestClearCnt, Max);

/// Holds once a counter of the town has reached a value.
struct OpenCondition {
    eCondition ConditionType = eCondition::None;
    /// A decimal number.
    std::string Value;

    static OpenCondition FloorsBuilt(int siteIdx, int floorCnt);
    static OpenCondition FacilityBuilt(eFacility facility);

    /// The site whose floors are counted, if any.
    std::optional<int> SiteIdx() const;
    /// The facility that is asked for, if any.
    std::optional<eFacility> Facility() const;
    /// The guest whose games are counted, if any.
    std::optional<eGuest> Guest() const;

    bool operator==(const OpenCondition&) const = default;
};

namespace Util {

/// True when every condition holds, and so for an empty list.
bool IsConditionComplete(const std::vector<OpenCondition>& conditions);

}  // namespace Util
