/*
 * Builds conditions and tells which site, facility or guest one refers to, so that the check can
 * find what to measure. Sites go by their position in eCondition, facilities by name, and guests
 * by a fixed table.
 */
#include "model/conditions/OpenCondition.h"

#include "model/tables/EnumRange.h"

namespace {
// Conditions and facilities are listed in different orders, so they are matched by name.
const std::string FACILITY_PREFIX = "FacilityBuilt_";
}  // namespace

OpenCondition OpenCondition::FloorsBuilt(int siteIdx, int floorCnt) {
    // Sites count from 0, so site 2 with 5 floors becomes Site3BuiltNum with "5".
    return {MemberAfter(eCondition::Site1BuiltNum, siteIdx), std::to_string(floorCnt)};
}

OpenCondition OpenCondition::FacilityBuilt(eFacility facility) {
    // A facility without a condition of its own yields `None`, which is never met when it stands
    // alone.
    return {ParseEnum<eCondition>(FACILITY_PREFIX + EnumName(facility)).value_or(eCondition::None), "1"};
}

std::optional<int> OpenCondition::SiteIdx() const {
    return IndexIn(ConditionType, eCondition::Site1BuiltNum, eCondition::Site5BuiltNum);
}

std::optional<eFacility> OpenCondition::Facility() const {
    const std::string_view name = EnumName(ConditionType);
    if (!name.starts_with(FACILITY_PREFIX)) return std::nullopt;
    // FacilityBuilt_Stall2 is cut down to Stall2 and looked up among the facilities.
    return ParseEnum<eFacility>(name.substr(FACILITY_PREFIX.size()));
}

std::optional<eGuest> OpenCondition::Guest() const {
    switch (ConditionType) {
        case eCondition::WhackAMoleClearCnt: return eGuest::GuestWhackAMole;
        case eCondition::CardGameAWinCnt: return eGuest::GuestCardGameA;
        case eCondition::CardGameBWinCnt: return eGuest::GuestCardGameB;
        case eCondition::KillDisrupter: return eGuest::GuestDisrupter;
        case eCondition::SnakesLadderPlayCnt: return eGuest::GuestSnakesLadders;
        default: return std::nullopt;
    }
}
