/*
 * Makes a figure for each staff record, and matches its presence to whether the member is hired.
 * Init needs the sites to be available, since each member is given its own. The cleaner has no
 * hiring check and starts once loading is complete.
 */
#include "town/staff/StaffController.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/town/InGameData.h"
#include "town/sites/SiteParent.h"
#include "town/staff/CleanerStaff.h"
#include "town/staff/SiteStaff.h"

REGISTER_COMPONENT(StaffController);

void StaffController::Bind(Binder& bind) {
    BIND(_staffAPrefab, _staffBPrefab);
    bind.ByClass(_cleanerStaff);
}

void StaffController::Init() {
    for (StaffData& data : DataMgr::Instance().InGame->Staffs->Staffs) {
        auto& staff = (data.IsStaffA() ? _staffAPrefab : _staffBPrefab)->Make<SiteStaff>(GetNode());
        staff.Init(data, SiteParent::Instance().GetSite(data.MatchedSite.SiteIdx));
        // The index here follows the order of the records. StaffEmployDirect passes a staff type
        // as the index, so the two orders must agree.
        _staffs.push_back(&staff);
        CheckStaffOn(static_cast<int>(_staffs.size()) - 1);
    }
}

void StaffController::OnLoadCompleteEvent() {
    _cleanerStaff->SetActive(true);
    _cleanerStaff->PlayWorkProcess();
}

void StaffController::CheckStaffOn(int staffIdx) {
    SiteStaff& staff = GetStaff(staffIdx);
    const bool hired = staff.Data->IsOpend();
    // Makes repeated calls harmless. It also means that a new figure must start inactive, or a
    // hired member would be taken for one already at work.
    if (hired == staff.IsActive()) return;
    staff.SetActive(hired);
    if (hired) staff.PlayWorkProcess();
}
