/*
 * Writes the staff page's work tab, setting the present heart level beside the next one. Both rows
 * come from WorkText, called with 0 and then 1 level added. Nothing is kept from the record, so
 * Init has to run again to show a change.
 */
#include "management/staff/SiteStaffManagePopupInfoPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/sites/SiteData.h"
#include "model/staff/StaffsData.h"
#include "model/town/TownTexts.h"

REGISTER_COMPONENT(SiteStaffManagePopupInfoPanel);

namespace {

constexpr const char* SITE_COLOR = "#FF3B28";

std::string TimeLine(std::string_view term, float seconds) {
    // Fractions are cut off and not rounded: 90.7 seconds is shown as 90.
    return StrUtil::ToI2(term) + " : " +
           StrUtil::ConvertTimeSpan(TimeSpan::FromSeconds(std::trunc(seconds)), true, true, true);
}

std::string WorkText(const StaffData& staff, int addLv) {
    // Member A gets two lines, and the added level is passed only for the burning time. The
    // colleague gets a single interval, where the level applies to the rest time, rounded to the
    // nearest second: 12.5 becomes 13.
    if (staff.IsStaffA()) {
        return TimeLine("BurningTime", staff.GetBurningTime(addLv)) + "\n" + TimeLine("RestTime", staff.GetRestTime());
    }
    return StrUtil::GetIconText(eIconTxt::Timer) + StrUtil::ToI2("Every@", std::llround(staff.GetRestTime(addLv)));
}

}  // namespace

void SiteStaffManagePopupInfoPanel::Bind(Binder& bind) {
    BIND(txt_description, txt_buff, _curHeartInfo, txt_curHeart, txt_curBurningTime, _nextHeartInfo, txt_nextHeart,
         txt_nextBurningTime);
}

void SiteStaffManagePopupInfoPanel::Init(const StaffData& staff) {
    txt_description->SetText(StrUtil::ToI2(EnumName(staff.StaffType) + "_Description"));
    const std::string site = StrUtil::GetColorStr(SITE_COLOR, staff.MatchedSite.SiteName());
    txt_buff->SetText(staff.IsStaffA() ? StrUtil::ToI2("Staff_Buff_A", site) : StrUtil::ToI2("Staff_Buff_B"));

    // Somebody not yet hired has no heart and no hours: the next row is what hiring gives.
    _curHeartInfo->SetActive(staff.IsOpend());
    txt_curHeart->SetText(std::to_string(staff.HeartLevel));
    txt_curBurningTime->SetText(WorkText(staff, 0));
    // At the top level there is no next row to compare with. Below it, a member at level 4 sees 4
    // beside 5.
    _nextHeartInfo->SetActive(!staff.IsMaxLevel());
    txt_nextHeart->SetText(std::to_string(staff.HeartLevel + 1));
    txt_nextBurningTime->SetText(WorkText(staff, 1));
}
