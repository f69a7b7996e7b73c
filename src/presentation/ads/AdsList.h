#pragma once

#include "engine/core/Enum.h"

/// The offers for which an ad can be watched.
NAMED_ENUM(eAdsList, None, OfflineReward, TipCashReward, SnakesLaddersAllGet, DrawCardGameHigher2x,
           DrawCardGamePickFirst2x, ChargeEnergy, BonusCashBar, AdsSiteBuff, AdsStallBuff, AdsCustomerSpeedBuff,
           ConstructionTimeDecrease, WatchAdsGem, AutoTout, CostumeFree, AdsPig, PrepIngredientsChargeEnergy, Max);
