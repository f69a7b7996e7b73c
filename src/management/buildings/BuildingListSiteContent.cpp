/*
 * Makes a card for every floor of every site, sorts them by price, and finds a floor's card again
 * by its site and floor indices. Since sorting breaks any link between index and floor, callers
 * pass the two indices and not a position.
 */
#include "management/buildings/BuildingListSiteContent.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "management/buildings/BuildingListBuildingItem.h"
#include "management/buildings/BuildingListItem.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/stores/FloorStoreData.h"
#include "model/town/InGameData.h"

REGISTER_COMPONENT(BuildingListSiteContent);

std::vector<BuildingListItem*> BuildingListSiteContent::MakeItems() {
    std::vector<BuildingListItem*> items;
    for (SiteData& site : DataMgr::Instance().InGame->Sites) {
        for (FloorStoreData& floor : site.Floors) {
            auto& item = _template->Make<BuildingListBuildingItem>(*rt_parent);
            // The card keeps the address, so Sites and Floors must not reallocate while the cards
            // exist.
            item.FSData = &floor;
            items.push_back(&item);
        }
    }
    // Stable, so floors of equal price keep their site and floor order. The order is settled once,
    // as Items() keeps the list.
    std::ranges::stable_sort(items, std::less{}, &BuildingListItem::PurchaseCost);
    return items;
}

void BuildingListSiteContent::MoveToSiteItem(int siteIdx, int fsIdx) {
    const auto& items = Items();
    const auto found = std::ranges::find_if(items, [=](const BuildingListItem* item) {
        const FloorStoreData& floor = *dynamic_cast<const BuildingListBuildingItem&>(*item).FSData;
        return floor.SiteIdx == siteIdx && floor.FloorIdx == fsIdx;
    });
    // An unknown floor falls back to the first card, which then glows.
    MoveToItem(found == items.end() ? 0 : static_cast<int>(found - items.begin()), true);
}
