#pragma once

#include "engine/core/Enum.h"

/// The lasting improvements that gems buy.
NAMED_ENUM(eTownAbility, IncOffLineMaxTime, DecAutoTout, DecFloorStoreLevelUpCost, DecStallLevelUpCost, IncAdsReward,
           Max);
