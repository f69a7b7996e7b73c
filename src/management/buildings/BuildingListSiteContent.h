#pragma once

#include <vector>

#include "management/buildings/BuildingListContent.h"

class BuildingListItem;

/// Every floor of every site, cheapest first.
class BuildingListSiteContent final : public BuildingListContent {
public:
    /// Scrolls to that floor's card, which glows.
    void MoveToSiteItem(int siteIdx, int fsIdx);

private:
    std::vector<BuildingListItem*> MakeItems() override;
};
