/*
 * Turns a tap on a site's floor into a selection, a popup or a deselection. Init ties the selector
 * to its site, which forwards taps from Site::OnSense. SiteSelectorParent keeps at most one site
 * selected and calls OnDeselect here to hide the buttons.
 */
#include "town/selectors/SiteSelector.h"

#include "engine/scene/Binder.h"
#include "model/sites/SiteData.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "town/selectors/FacilitySelectorParent.h"
#include "town/selectors/SiteManageBtns.h"
#include "town/selectors/SiteSelectorParent.h"
#include "town/sites/Site.h"

REGISTER_COMPONENT(SiteSelector);

void SiteSelector::Bind(Binder& bind) {
    BIND(_manageBtns, rt_selectorForTutorial);
}

void SiteSelector::Init(Site& site) {
    _site = &site;
    _manageBtns->Init(*site.Data);
    GetNode().SetWorldPosition(site.GetNode().WorldPosition());
    site.SetSelector(this);
}

void SiteSelector::OnClickedSelector(int floorIdx) {
    SiteData& site = *_site->Data;
    if (MiniGameLink::IsPlaying() || site.BuiltFloorNum == 0) return;

    auto& holder = SiteSelectorParent::Instance();
    if (!site.Floors[floorIdx].IsStoreNotNone()) {
        UIPopups::ShowFloorStoreManagePopup(site, floorIdx);
        holder.SetSelectedNull();
    } else if (_manageBtns->IsActive()) {
        // A second tap on a floor with a store closes the buttons, and skips the facility
        // deselection and the click sound below.
        holder.SetSelectedNull();
        return;
    } else {
        // This comes before activation because the old selection can be this same selector, and
        // its OnDeselect hides the buttons.
        holder.ChangeSelected(this);
        _manageBtns->SetActive(true);
        _manageBtns->SetBtnState(floorIdx);
    }
    FacilitySelectorParent::Instance().SetSelectedNull();
    SoundMgr::Instance().PlayUISFX(eUISFX::OnClickBtn);
}

void SiteSelector::OnDeselect() {
    _manageBtns->SetActive(false);
}

bool SiteSelector::IsUnderConstruction() const {
    return _site->Data->IsBeingConstruction();
}
