/*
 * Turns a button into a link to a screen, set up in the layout by attributes. Bind reads the
 * destination and the facility it may need, and a click goes either to Open or, while that
 * facility is unbuilt, to the building list. Whether it is built is asked afresh each time and not
 * stored.
 */
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/links/CaptureLink.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

namespace {

// A value added here needs its case in Open, which has no default: without one the click would
// close the menu and open nothing.
NAMED_ENUM(eDestination, BuildingList, Quest, SpecialQuest, Shop, Uniform, Function, Option, PostBox, Attendance,
           Saving, ScreenCapture, TownAbility, CustomerList, StaffList, BGMList, PrepIngredients, TouristBus);

void Open(eDestination destination) {
    using enum eDestination;
    switch (destination) {
        case BuildingList: return UIPopups::ShowBuildingListPopup(eBuildingListContent::Site);
        case Quest: return UIPopups::ShowQuestPopup();
        case SpecialQuest: return UIPopups::ShowSpecialQuestPopup();
        case Shop: return UIPopups::ShowShopPopup(eShopPopup::Gem);
        case Uniform: return UIPopups::ShowShopPopup(eShopPopup::Costume);
        case Function: return UIPopups::ShowFunctionPopup();
        case Option: return UIPopups::ShowOptionPopup(0);
        case PostBox: return UIPopups::ShowPostBoxPopup();
        case Attendance: return UIPopups::ShowAttendancePopup();
        case Saving: return UIPopups::ShowSavingPopup();
        case ScreenCapture: return CaptureLink::Instance().ShowCaptureBtn(false);
        case TownAbility: return UIPopups::ShowTownAbilityPopup();
        case CustomerList: return UIPopups::ShowCustomerListPopup();
        case StaffList: return UIPopups::ShowStaffListPopup();
        case BGMList: return UIPopups::ShowBGMListPopup();
        case PrepIngredients: return MiniGameLink::Instance().ShowPrepIngredientsGame();
        case TouristBus: return UIPopups::ShowTouristAttractionPopup();
    }
}

/// Makes its button lead `to` a screen, closing the menu that it is in. One that `needs` a facility shows its lock
/// until that is built, and leads to the building list meanwhile.
class Shortcut final : public Component {
    void Bind(Binder& bind) override {
        if (!bind.Attribute("to", _destination)) bind.Fail("a shortcut must lead to something");
        // _lock is bound only for a shortcut with a facility, so a null _lock means that it needs
        // none. IsLocked tests it first for that reason, before looking the facility up.
        if (bind.Attribute("needs", _facility)) BIND(_lock);
        Button* button{};
        bind.ByClass(button);
        button->OnClick.Add(this, &Shortcut::OnClickBtn);
    }

    // Runs each time the button is enabled, so a facility built since the last time has lost its
    // lock.
    void OnEnable() override {
        if (_lock) _lock->SetActive(IsLocked());
    }

    bool IsLocked() const { return _lock && !DataMgr::Instance().InGame->Facility->GetFacility(_facility)->IsBuilt(); }

    void OnClickBtn() {
        // The old popup goes first; called after the new screen has opened, this could take that
        // one away instead.
        PopupMgr::Instance().RemovePopup();
        IsLocked() ? UIPopups::ShowBuildingListPopup(_facility) : Open(_destination);
    }

    eDestination _destination{};
    eFacility _facility = eFacility::None;
    Node* _lock{};
};

}  // namespace

REGISTER_COMPONENT(Shortcut);
