/*
 * Aims the popup's camera view one unit above the arrival scene's end position and starts that
 * scene for the given staff type. While the popup is shown, the back button is off and the HUD is
 * hidden, and hiding the popup undoes both.
 */
#include "management/staff/StaffEmployPopup.h"

#include "engine/render/CameraView.h"
#include "engine/scene/Binder.h"
#include "presentation/hud/UIMain.h"
#include "presentation/hud/UIMgr.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "town/staff/StaffEmployDirect.h"

REGISTER_COMPONENT(StaffEmployPopup);

namespace {

/// From the newcomer's feet to the middle of the picture.
constexpr Vec2 AIM{0, 1};

}  // namespace

void UIPopups::ShowStaffEmployPopup(eStaffType staffType) {
    Show<StaffEmployPopup>([staffType](auto& popup) { popup.Show(staffType); });
}

void StaffEmployPopup::Bind(Binder& bind) {
    BIND(_view);
}

void StaffEmployPopup::Show(eStaffType staffType) {
    StaffEmployDirect& scene = StaffEmployDirect::Instance();
    _view->Center = scene.trs_endPos->WorldPosition() + AIM;
    scene.ShowDirect(staffType);
}

void StaffEmployPopup::OnShown() {
    _bHidMainBtn = UIMain::Instance().HideMainBtn();
    PopupMgr::Instance().SetPossibleClickBackBtn(false);
    UIMgr::Instance().HideUI();
}

// _bHidMainBtn holds what HideMainBtn returned in OnShown, so the main button is restored only
// when that call reported true.
void StaffEmployPopup::OnHidden() {
    PopupMgr::Instance().SetPossibleClickBackBtn(true);
    if (_bHidMainBtn) UIMain::Instance().RestoreMainBtn();
    UIMgr::Instance().ShowUI();
}
