/*
 * Follows the first finger from press to release. Update() remembers the collider that was
 * pressed, and OnRelease() passes it to Tap() only if the finger lifts over the same one without
 * having gone too far. Other releases, drags among them, clear the selection, unless a widget or a
 * popup came into the touch.
 */
#include "town/root/TownClickController.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/popups/PopupMgr.h"
#include "town/customers/BaseCustomer.h"
#include "town/facilities/Facility.h"
#include "town/guests/Guest.h"
#include "town/selectors/CloseWhenMainTouch.h"
#include "town/sites/FloorStore.h"
#include "town/trash/TrashController.h"

REGISTER_COMPONENT(TownClickController);

namespace {

/// In canvas units. The town follows a dragging finger, so the finger never leaves what it came down on.
constexpr float MAX_TAP_TRAVEL = 60;

Collider* TargetAt(Vec2 pos) {
    // Small things win over the buildings round them.
    Collider* small = Physics::AtPoint(pos, {"Balloon", "Guest", "Trash", "TrashReward"});
    // Asked only when no small target was found, so a guest in front of a site takes the tap.
    return small ? small : Physics::AtPoint(pos, {"Facility", "Site"});
}

void Tap(const Collider& target, Vec2 pos) {
    const Node& node = target.GetNode();
    if (target.Layer == "Facility") node.GetAbove<Facility>()->OnSense();
    if (target.Layer == "Site") node.GetAbove<FloorStore>()->OnSense();
    if (target.Layer == "Balloon") node.GetAbove<BaseCustomer>()->OnClickBalloon();
    if (target.Layer == "Guest") node.GetAbove<Guest>()->OnSense(pos);
    if (target.Layer == "Trash") node.GetAbove<TrashObj>()->OnSense(true);
    if (target.Layer == "TrashReward") node.GetAbove<TrashRewardObj>()->OnSense(true);
}

}  // namespace

void TownClickController::OnStart() {
    CameraMgr::Instance().OnBlockTownTaps.Add(this, &TownClickController::SetBlock);
}

void TownClickController::Update() {
    const auto& touches = Input::Instance().Touches();
    if (_bBlock || touches.empty()) return;

    const Touch& touch = touches.front();
    if (touch.IsOverWidget || !PopupMgr::Instance().IsStackClean()) {
        // The target is dropped even in mid-touch, and the flag holds until the next press. A
        // finger that slides off a widget onto the ground therefore neither taps nor clears the
        // selection.
        _hitDown = nullptr;
        _bPointerOnUI = true;
    } else if (touch.Phase == eTouchPhase::Began) {
        _bPointerOnUI = false;
        _hitDown = TargetAt(CameraMgr::Instance().GetScreenToWorld(touch.Position));
    } else if (touch.Phase == eTouchPhase::Ended) {
        OnRelease(touch);
    }
}

void TownClickController::OnRelease(const Touch& touch) {
    const Vec2 pos = CameraMgr::Instance().GetScreenToWorld(touch.Position);
    // Measured in a straight line from start to end, on the screen: at a scale factor of 2 the
    // limit is 120. A finger that wanders off and comes back still counts as a tap.
    const bool dragged = glm::distance(touch.Start, touch.Position) > MAX_TAP_TRAVEL * Canvas::ScaleFactor();
    // Taken and emptied at once, so one press can serve only one release.
    const Handle<Collider> hitDown = std::exchange(_hitDown, nullptr);
    if (hitDown && !dragged && hitDown == TargetAt(pos)) {
        Tap(*hitDown, pos);
    } else if (!_bPointerOnUI) {
        CloseWhenMainTouch::OnClickCloseEvent();
    }
}
