/*
 * Reports the first finger's press as a world position; held, lifted and further fingers give
 * nothing.
 */
#include "town/root/TownTouch.h"

#include "engine/input/Input.h"
#include "presentation/camera/CameraMgr.h"

std::optional<Vec2> TownTouch::JustBegun() {
    const auto& touches = Input::Instance().Touches();
    if (touches.empty() || touches[0].Phase != eTouchPhase::Began || touches[0].IsOverWidget) return std::nullopt;
    return CameraMgr::Instance().GetScreenToWorld(touches[0].Position);
}
