/*
 * Shows or hides two buttons according to the town's state, and rocks the hiring button while
 * someone can be hired. `Refresh` does all of this; it runs once loading is complete, on the two
 * town events, and whenever the bar is enabled again.
 */
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/town/InGameData.h"
#include "presentation/hud/HudWidget.h"
#include "presentation/popups/UIPopups.h"

namespace {

/// The top bar's two buttons that come and go: special requests, and the hint that someone can be hired.
class TopBtns final : public HudWidget {
    void Bind(Binder& bind) override {
        BIND(_btnSpecialQuest, btn_goToEmploy);
        BIND_HANDLER(OnClickEmploy);
    }

    void OnLoadCompleteEvent() override {
        InGameData& town = *DataMgr::Instance().InGame;
        town.Facility->SpecialQuestBoard.OnBuilt.Add(this, &TopBtns::Refresh);
        town.OnFloorFinished.Add(this, &TopBtns::Refresh);
        _bLoaded = true;
        Refresh();
    }

    // Hiring happens in a popup, and the bar comes back when that closes.
    void OnEnable() override {
        // The bar may be enabled before the records are loaded, when `Refresh` would have nothing
        // sound to read.
        if (_bLoaded) Refresh();
    }

    void Refresh() {
        _btnSpecialQuest->SetActive(DataMgr::Instance().InGame->Facility->SpecialQuestBoard.IsBuilt());
        Node& button = *btn_goToEmploy;
        button.SetActive(EmployableStaff() != nullptr);
        // A button that is already rocking is left alone, so that frequent refreshes do not
        // restart its opening delay.
        if (button.IsActiveSelf() && _seq) return;
        _seq.Kill();
        // A killed sequence can leave the button tilted.
        button.Rotation = 0;
        if (!button.IsActiveSelf()) return;
        // One round takes 1.5 + 0.25 + 0.5 + 0.25 = 2.5 seconds, and ends upright so the loop has
        // no jump.
        _seq = Tween::Sequence(*this)
                   .Delay(1.5f)
                   .Append(Tween::Rotate(button, -15, 0.25f))
                   .Append(Tween::Rotate(button, 15, 0.5f))
                   .Append(Tween::Rotate(button, 0, 0.25f))
                   .Loops(Tween::FOREVER);
    }

    static const StaffData* EmployableStaff() {
        const auto& staffs = DataMgr::Instance().InGame->Staffs->Staffs;
        const auto found = std::ranges::find_if(staffs, &StaffData::IsOpenable);
        return found == staffs.end() ? nullptr : &*found;
    }

    void OnClickEmploy() {
        // Looked up afresh, since the first match may have changed since the last refresh; if
        // nobody is left, the click does nothing.
        if (const StaffData* staff = EmployableStaff()) {
            UIPopups::ShowSiteStaffManagePopup(staff->MatchedSite.SiteIdx, staff->StaffIntIdx, false);
        }
    }

    Node* _btnSpecialQuest{};
    Node* btn_goToEmploy{};
    Tween _seq;
    bool _bLoaded = false;
};

}  // namespace

REGISTER_COMPONENT(TopBtns);
