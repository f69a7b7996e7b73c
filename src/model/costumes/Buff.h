#pragma once

#include "model/tables/EnumRange.h"

/// What a costume can improve. Only the site and stall fee bonuses have an effect.
NAMED_ENUM(eBuff, None = -1, Theme1_Fee_Bonus, Theme2_Fee_Bonus, Theme3_Fee_Bonus, Theme4_Fee_Bonus, Theme5_Fee_Bonus,
           Site1_Fee_Bonus, Site2_Fee_Bonus, Site3_Fee_Bonus, Site4_Fee_Bonus, Site5_Fee_Bonus, Stall1_Fee_Bonus,
           Stall2_Fee_Bonus, Stall3_Fee_Bonus, Stall4_Fee_Bonus, Stall5_Fee_Bonus, Theme1_Dec_UsingTime,
           Theme2_Dec_UsingTime, Theme3_Dec_UsingTime, Theme4_Dec_UsingTime, Theme5_Dec_UsingTime, Site1_Dec_UsingTime,
           Site2_Dec_UsingTime, Site3_Dec_UsingTime, Site4_Dec_UsingTime, Site5_Dec_UsingTime, Staff_Dec_Rest_Time,
           Staff_Inc_Burning_Time, Staff_Inc_Singing_Time, Tour_Dec_Time, Tour_Add_Exp, Max);

/// The site whose fees the buff raises, if any.
constexpr std::optional<int> BuffedSiteIdx(eBuff buff) {
    return IndexIn(buff, eBuff::Site1_Fee_Bonus, eBuff::Site5_Fee_Bonus);
}

/// The stall whose fee the buff raises, if any.
constexpr std::optional<int> BuffedStallIdx(eBuff buff) {
    return IndexIn(buff, eBuff::Stall1_Fee_Bonus, eBuff::Stall5_Fee_Bonus);
}
