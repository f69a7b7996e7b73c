#pragma once

#include "engine/core/Math.h"
#include "model/wealth/RewardItemInfo.h"

enum class eGuest;

/// What the mini-games share in ending a game.
namespace Prizes {

/// Counts a win for the guest's record, and so for quests and conditions.
void Report(eGuest guest, bool won);
void Grant(const RewardItemInfo& prize, Vec2 from, int icons);
/// Cash, raised by the town ability for ad rewards.
void GrantRaisedCash(const BigValue& fees, Vec2 from, int icons);

}  // namespace Prizes
