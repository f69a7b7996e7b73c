#pragma once

#include "engine/core/Enum.h"

/// Where a visitor is, or is heading.
NAMED_ENUM(ePlaceList, TownEntrance, Town, TownExit, Site1, Site2, Site3, Site4, Site5, GoFacility, Stall1, Stall2,
           Stall3, Stall4, Stall5, MainCharacter, TipObj, FloorStore);
