/*
 * Keeps a camera view centred on the middle of a target.
 */
#include "presentation/camera/PositionTrackerForStaff.h"

#include "engine/render/CameraView.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(PositionTrackerForStaff);

namespace {

/// From a figure's feet to its middle.
constexpr Vec2 AIM{0, 0.8f};

}  // namespace

void PositionTrackerForStaff::Bind(Binder& bind) {
    bind.ByClass(_view);
}

void PositionTrackerForStaff::LateUpdate() {
    // A target at (3, 2) centres the view on (3, 2.8). With no target the centre is left alone.
    if (trs_target) _view->Center = trs_target->WorldPosition() + AIM;
}
