/*
 * Makes one card per eFacility value and leaves them in that order, because callers address a card
 * by the number of its facility.
 */
#include "management/buildings/BuildingListFacilityContent.h"

#include "engine/scene/Prefab.h"
#include "management/buildings/BuildingListFacilityItem.h"
#include "management/buildings/BuildingListItem.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/FacilityType.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

REGISTER_COMPONENT(BuildingListFacilityContent);

std::vector<BuildingListItem*> BuildingListFacilityContent::MakeItems() {
    std::vector<BuildingListItem*> items;
    for (const eFacility type : EnumValues<eFacility>()) {
        auto& item = _template->Make<BuildingListFacilityItem>(*rt_parent);
        // Set while the card is still inactive; Fill reads it as soon as Items() activates the
        // card.
        item.Data = DataMgr::Instance().InGame->Facility->GetFacility(type);
        items.push_back(&item);
    }
    // Sorting here would make MoveToFacilityItem scroll to the wrong card.
    return items;
}
