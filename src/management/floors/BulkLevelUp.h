#pragma once

class FloorStoreData;
class StallData;

/// One press buys 100, 10 or 1 levels: a big step only when the wallet would hardly notice it.
namespace BulkLevelUp {

/// The wallet must hold the price of the next level.
void Buy(FloorStoreData& floor, bool showEffectInTown);
void Buy(StallData& stall);

}  // namespace BulkLevelUp
