/*
 * Builds one record per staff type and, on feeding, raises the fed member's hearts before it tells
 * listeners and counts the meal.
 */
#include "model/staff/StaffsData.h"

#include "foundation/save/Archive.h"
#include "model/sites/SiteData.h"

StaffsData::StaffsData(std::deque<SiteData>& sites) {
    // Types run site by site in pairs: Site2StaffB is 3, and 3 / 2 gives site index 1.
    for (const eStaffType type : EnumValues<eStaffType>())
        Staffs.emplace_back(type, sites[ToInt(type) / SiteData::STAFF_CNT]);
}

void StaffsData::Fields(Archive& a) {
    a.Keyed<eStaffType>("Staffs", Staffs);
    a("FeedStaffCnt", FeedStaffCnt);
}

void StaffsData::OnLoadCompleteEvent() {
    for (StaffData& staff : Staffs) staff.SetBurning(false);
}

void StaffsData::FeedStaff(eStaffType staff, int exp) {
    GetStaff(staff).AddExp(exp);
    OnFeedStaff.Raise(1);
    ++FeedStaffCnt;
}
