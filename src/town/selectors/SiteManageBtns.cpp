/*
 * Drives the two buttons of a selected site: their notices, the staff faces and the popups they
 * open. Enabling the node starts listening to cash changes and draws the staff; SetBtnState then
 * records the tapped floor and refreshes both notices. A later cash change refreshes the store
 * notice alone. Init has to supply the site before the node is enabled.
 */
#include "town/selectors/SiteManageBtns.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/staff/StaffData.h"
#include "model/staff/StaffType.h"
#include "model/stores/FloorStoreData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(SiteManageBtns);

namespace {

constexpr int STAFF_TUTORIAL_STEP = 4;

bool IsStaffIntroduced() {
    return DataMgr::Instance().InGame->TutorialStep >= STAFF_TUTORIAL_STEP;
}

// Staff not opened yet get the None icon, so one real face can appear beside it.
void ShowFace(Image& face, const StaffData& staff, bool shown) {
    face.SetActive(shown);
    face.SetSprite(StaffSprite::GetFaceIcon(staff.IsOpend() ? staff.StaffType : eStaffType::None));
}

}  // namespace

void SiteManageBtns::Bind(Binder& bind) {
    BIND(btn_site, btn_staff, _siteNotice, _staffBtnNotice, _staffLock, _staffNone, img_staffA, img_staffB);
    BIND_HANDLER(OnClickChangeStore);
    BIND_HANDLER(OnClickStaffManage);
}

void SiteManageBtns::OnEnable() {
    DataMgr::Instance().Wealth->OnUpdateCash.Add(this, &SiteManageBtns::CheckNotice);
    ShowStaff();
}

void SiteManageBtns::OnDisable() {
    DataMgr::Instance().Wealth->OnUpdateCash.RemoveAll(this);
}

void SiteManageBtns::SetBtnState(int floorIdx) {
    _selectedFloorIdx = floorIdx;
    CheckNotice();
    _staffBtnNotice->SetActive(IsStaffIntroduced() && HasStaffNews());
}

// Ends in one of three states: locked, nobody employed, or both faces shown. On site 0 at tutorial
// step 3 the lock shows; from step 4, one opened employee is enough to show the pair.
void SiteManageBtns::ShowStaff() {
    const StaffData& first = *_siteData->Staffs[0];
    const StaffData& second = *_siteData->Staffs[1];
    const bool locked = _siteData->SiteIdx == 0 && !IsStaffIntroduced();
    const bool anyEmployed = !locked && (first.IsOpend() || second.IsOpend());
    _staffLock->SetActive(locked);
    _staffNone->SetActive(!locked && !anyEmployed);
    ShowFace(*img_staffA, first, anyEmployed);
    ShowFace(*img_staffB, second, anyEmployed);
}

void SiteManageBtns::CheckNotice() {
    // One built floor with an affordable level-up is enough to light the notice.
    _siteNotice->SetActive(std::ranges::any_of(_siteData->Floors, [](const FloorStoreData& floor) {
        return floor.IsBuilt() && DataMgr::Instance().Wealth->IsEnoughCash(floor.LevelUpCost);
    }));
}

bool SiteManageBtns::HasStaffNews() const {
    return std::ranges::any_of(_siteData->Staffs, [](const StaffData* staff) {
        return staff->IsOpenable() || staff->IsAnyStoryGettableReward();
    });
}

void SiteManageBtns::OnClickChangeStore() {
    UIPopups::ShowFloorStoreManagePopup(*_siteData, _selectedFloorIdx);
}

void SiteManageBtns::OnClickStaffManage() {
    if (IsStaffIntroduced()) UIPopups::ShowSiteStaffManagePopup(_siteData->SiteIdx, 0, false);
}
