/*
 * Hands the camera move and the honor flight to their managers, with fixed lengths and icon
 * counts.
 */
#include "town/root/Celebration.h"

#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"

namespace {

constexpr float FOCUS_SECONDS = 1.5f;
constexpr int HONOR_ICONS = 5;

}  // namespace

void Celebration::FocusOn(Vec2 pos, Action onArrival) {
    CameraMgr::Instance().MainCameraFocusing(pos, std::move(onArrival), FOCUS_SECONDS, CameraMgr::DEFAULT_CAMERA_SIZE);
}

void Celebration::SendHonorFrom(Vec2 pos) {
    // The flight takes a screen position, hence the conversion. The recount sits in the callback,
    // so it does not run ahead of the icons.
    GoUpWealthEffect::Instance().ShowEffectToHonor(HONOR_ICONS, CameraMgr::Instance().GetWorldToScreen(pos), 0,
                                                   [] { DataMgr::Instance().Wealth->CalculateAdditionalHonor(true); });
}
