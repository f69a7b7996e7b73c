#pragma once

#include "model/wealth/Balance.h"
#include "model/wealth/RewardItemInfo.h"

/// The random prizes. Without `overlap` no kind comes twice, and a roll that finds no kind left gives nothing.
namespace RewardFormula {

/// For the ladder draw, whack-a-mole and the daily bonus.
std::vector<RewardItemInfo> GetRandomAssetGroup1(int resultCnt, bool overlap, RewardRange cash);
/// For the card games.
std::vector<RewardItemInfo> GetRandomAssetGroup2(int resultCnt, bool overlap, RewardRange cash);
int RewardCnt(eAsset rewardType, RewardRange cash);

}  // namespace RewardFormula
