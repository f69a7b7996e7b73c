#pragma once

#include "engine/core/Enum.h"

/// Everything that is built besides the sites, cheapest first.
NAMED_ENUM(eFacility, None = -1, AutoTout, QueueSign, BonusCashBar, PrepIngredients, Stall1, EntranceSign,
           SpecialQuestBoard, TipObj, Stall2, TouristAttraction, FirstFloorRoad, BGMList, Stall3, Stairs1, Streetlamp1,
           Farm1, Stall4, SecondFloorRoad, Fence, Farm2, Stall5, Streetlamp2, Max);
