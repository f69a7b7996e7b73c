#pragma once

#include "engine/core/Enum.h"

// The tabs on which a popup can be asked to open.
NAMED_ENUM(eBuildingListContent, Site, Facility);
NAMED_ENUM(eShopPopup, Costume, Wealth, Gem);
