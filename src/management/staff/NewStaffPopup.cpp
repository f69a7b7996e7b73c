/*
 * Introduces a hired member and leads on to their page. SetInfo must run before the button is
 * used, as it stores the record the handler reads.
 */
#include "management/staff/NewStaffPopup.h"

#include "model/sites/SiteData.h"
#include "model/staff/StaffsData.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(NewStaffPopup);

void UIPopups::ShowNewStaffPopup(StaffData& data) {
    Show<NewStaffPopup>([&data](auto& popup) { popup.SetInfo(data); });
}

void NewStaffPopup::SetInfo(const StaffData& data) {
    _staffData = &data;
    Introduce(EnumName(data.StaffType));
}

void NewStaffPopup::OnClickInformation() {
    // Taken into a local first, so that nothing after the clean-up reads this popup's own fields.
    const StaffData& staff = *_staffData;
    PopupMgr::Instance().PopupClean();
    UIPopups::ShowSiteStaffManagePopup(staff.MatchedSite.SiteIdx, staff.StaffIntIdx, false);
}
