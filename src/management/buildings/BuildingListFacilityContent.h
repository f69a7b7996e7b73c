#pragma once

#include <vector>

#include "management/buildings/BuildingListContent.h"

class BuildingListItem;

/// Every facility, in the order of eFacility.
class BuildingListFacilityContent final : public BuildingListContent {
public:
    void MoveToFacilityItem(int idx, bool isShowGlow) { MoveToItem(idx, isShowGlow); }

private:
    std::vector<BuildingListItem*> MakeItems() override;
};
