#pragma once

#include "engine/core/Enum.h"

/// Every place that offers an ad.
NAMED_ENUM(eAdsList, None, OfflineReward, TipCashReward, SnakesLaddersAllGet, DrawCardGameHigher2x,
           DrawCardGamePickFirst2x, ChargeEnergy, BonusCashBar, AdsSiteBuff, AdsStallBuff, AdsCustomerSpeedBuff,
           ConstructionTimeDecrease, WatchAdsGem, AutoTout, CostumeFree, AdsPig, PrepIngredientsChargeEnergy, Max);
