/*
 * Builds the lock text in two steps: the site's name goes in through ToI2, then the floor's name
 * replaces "#".
 */
#include "management/staff/StaffTexts.h"

#include "model/sites/SiteData.h"
#include "model/staff/StaffsData.h"
#include "model/town/TownTexts.h"

std::string StrUtil::GetStaffLockCondition(const StaffData& staff) {
    const SiteData& site = staff.MatchedSite;
    return Replace(ToI2("StaffLockCondition@#", site.SiteName()), "#",
                   site.Floors.at(staff.OpenConditionFSIdx()).FloorName());
}
