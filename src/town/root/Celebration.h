#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"

/// What the town does to show off something new. Positions are in the world.
namespace Celebration {

/// The camera glides there.
void FocusOn(Vec2 pos, Action onArrival);
/// Honor flies to the HUD, and is counted afresh when it lands.
void SendHonorFrom(Vec2 pos);

}  // namespace Celebration
