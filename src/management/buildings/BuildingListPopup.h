/*
 * Declares the popup that holds the site tab and the facility tab, with one of them active at a
 * time.
 */
#pragma once

#include "presentation/popups/Popup.h"

class BuildingListFacilityContent;
class BuildingListSiteContent;
class TabBtn;
enum class eBuildingListContent;

/// Where every floor and facility of the town is bought.
class BuildingListPopup final : public Popup {
public:
    // Also the handler of the tab buttons, so opening and clicking share one path.
    void ShowContent(eBuildingListContent type);

    BuildingListSiteContent* _siteContent{};
    BuildingListFacilityContent* _facilityContent{};
    TabBtn* tabBtn_building{};
    TabBtn* tabBtn_facility{};

private:
    void Bind(Binder& bind) override;
    void OnHidden() override;
};
