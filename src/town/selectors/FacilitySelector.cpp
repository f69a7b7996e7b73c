/*
 * Shows a facility's buttons on a tap and opens the screen that suits its type. Whether `_btns` is
 * active tells if this selector is selected, while FacilitySelectorParent remembers which one it
 * is, so the two must change together. Init() has to come before the first tap, which reads the
 * facility stored there.
 */
#include "town/selectors/FacilitySelector.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/FacilityType.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "town/facilities/Facility.h"
#include "town/selectors/FacilitySelectorParent.h"
#include "town/selectors/SiteSelectorParent.h"

REGISTER_COMPONENT(FacilitySelector);

void FacilitySelector::Bind(Binder& bind) {
    BIND(btn_show, _btns);
    BIND_HANDLER(OnClickShow);
    BIND_HANDLER(OnClickShowInfo);
    if (!bind.Attribute("facility", Type)) bind.Fail("a selector needs a facility");
}

void FacilitySelector::Init(Facility& facility) {
    _facility = &facility;
    GetNode().SetWorldPosition(facility.trs_selectorPos->WorldPosition());
    facility.SetSelector(this);
}

bool FacilitySelector::IsSelected() const {
    return _btns->IsActiveSelf();
}

bool FacilitySelector::IsBusy() const {
    if (Type != eFacility::TouristAttraction) return false;
    const auto& tour = DataMgr::Instance().InGame->Facility->TouristAttraction;
    return tour.IsTour1Touring();
}

void FacilitySelector::OnClickSelector() {
    if (MiniGameLink::IsPlaying() || !_facility->Record->IsBuilt()) return;
    if (IsSelected()) {
        // Goes through the parent, which would otherwise still remember this selector after its
        // buttons had gone.
        FacilitySelectorParent::Instance().SetSelectedNull();
        return;
    }
    // Tested after the selected case, so buttons that are already open can still be closed during
    // a tour.
    if (IsBusy()) return;

    SiteSelectorParent::Instance().SetSelectedNull();
    // Must come before the buttons are shown: it calls OnDeselect() on the remembered selector,
    // and if that were this one, they would be hidden again.
    FacilitySelectorParent::Instance().ChangeSelected(this);
    _btns->SetActive(true);
    SoundMgr::Instance().PlayUISFX(eUISFX::OnClickBtn);
}

void FacilitySelector::OnDeselect() {
    _btns->SetActive(false);
}

void FacilitySelector::OnClickShow() {
    // Comes before the switch, so a type without a screen still has its buttons put away.
    FacilitySelectorParent::Instance().SetSelectedNull();
    switch (Type) {
        case eFacility::AutoTout: UIPopups::ShowAutoToutPopup(); break;
        case eFacility::BonusCashBar:
        case eFacility::TipObj: UIPopups::ShowFacilityManagePopup(*_facility->Record); break;
        case eFacility::PrepIngredients:
            // Without a MiniGameLink the click does no more than clear the selection.
            if (auto* games = MiniGameLink::Find()) games->ShowPrepIngredientsGame();
            break;
        case eFacility::Stall1:
        case eFacility::Stall2:
        case eFacility::Stall3:
        case eFacility::Stall4:
        case eFacility::Stall5:
            // The stalls share one popup, and `Type` picks the record that it shows.
            UIPopups::ShowStallManagePopup(DataMgr::Instance().InGame->Facility->GetStall(Type));
            break;
        case eFacility::SpecialQuestBoard: UIPopups::ShowSpecialQuestPopup(); break;
        case eFacility::TouristAttraction: UIPopups::ShowTouristAttractionPopup(); break;
        case eFacility::BGMList: UIPopups::ShowBGMListPopup(); break;
        default: break;
    }
}

void FacilitySelector::OnClickShowInfo() {
    FacilitySelectorParent::Instance().SetSelectedNull();
    // Opens the manage popup whatever the type, where OnClickShow() chooses by it.
    UIPopups::ShowFacilityManagePopup(*_facility->Record);
}
