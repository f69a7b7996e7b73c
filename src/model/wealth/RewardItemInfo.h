#pragma once

#include "foundation/amounts/BigValue.h"
#include "model/wealth/Asset.h"

/// One reward. Cash and leaves are counted in average fees, everything else in pieces.
struct RewardItemInfo {
    eAsset AssetType = eAsset::None;
    BigValue CountOrValue;
};
