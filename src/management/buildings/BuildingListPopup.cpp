/*
 * Opens the building list on one of two tabs and switches between them. ShowContent activates one
 * content and deactivates the other, and that activation is what makes a tab scroll to its
 * starting card. Opening for a particular facility adds a scroll request with a glow.
 */
#include "management/buildings/BuildingListPopup.h"

#include "engine/scene/Binder.h"
#include "management/buildings/BuildingListFacilityContent.h"
#include "management/buildings/BuildingListSiteContent.h"
#include "model/facilities/FacilityType.h"
#include "presentation/popups/PopupTabs.h"
#include "presentation/popups/TabBtn.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(BuildingListPopup);

void UIPopups::ShowBuildingListPopup(eBuildingListContent type) {
    Show<BuildingListPopup>([type](BuildingListPopup& popup) { popup.ShowContent(type); });
}

void UIPopups::ShowBuildingListPopup(eFacility facility) {
    Show<BuildingListPopup>([facility](BuildingListPopup& popup) {
        popup.ShowContent(eBuildingListContent::Facility);
        // Needs the facility tab chosen first. If that tab is already active it scrolls at once;
        // if not, the request waits for its OnEnable. The enum number serves as the card index.
        popup._facilityContent->MoveToFacilityItem(ToInt(facility), true);
    });
}

void BuildingListPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_siteContent, _facilityContent, tabBtn_building, tabBtn_facility);
    bind.Handler("OnClickTab", &BuildingListPopup::ShowContent);
}

void BuildingListPopup::ShowContent(eBuildingListContent type) {
    _siteContent->SetActive(type == eBuildingListContent::Site);
    _facilityContent->SetActive(type == eBuildingListContent::Facility);
    tabBtn_building->SetSelected(type == eBuildingListContent::Site);
    tabBtn_facility->SetSelected(type == eBuildingListContent::Facility);
}

// Switching both tabs off makes the next ShowContent a real activation, so OnEnable runs and the
// strip is positioned afresh.
void BuildingListPopup::OnHidden() {
    Popup::OnHidden();
    _siteContent->SetActive(false);
    _facilityContent->SetActive(false);
}
