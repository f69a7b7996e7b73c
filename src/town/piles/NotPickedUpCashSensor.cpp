/*
 * Looks in each frame for a touch that has just begun, and has the pile under it pay out. The
 * pile's layer then decides whether the quests hear of a leaf or of cash.
 */
#include "town/piles/NotPickedUpCashSensor.h"

#include "engine/physics/Physics.h"
#include "model/quests/GameEvents.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "town/piles/NotPickedUpCash.h"
#include "town/root/TownTouch.h"

REGISTER_COMPONENT(NotPickedUpCashSensor);

// The block starts on and is lifted by OnLoadCompleteEvent(), so early touches do not reach a
// pile.
bool NotPickedUpCashSensor::IsListening() const {
    return !_bBlockClick && PopupMgr::Instance().IsStackClean() && UIPopups::Instance().IsOneOffPopupEmpty() &&
           !MiniGameLink::IsPlaying();
}

void NotPickedUpCashSensor::Update() {
    const std::optional<Vec2> pos = TownTouch::JustBegun();
    if (!pos || !IsListening()) return;
    const Collider* hit = Physics::AtPoint(*pos, {"NotPickedUpCash", "NotPickedUpLeaf"});
    if (!hit) return;

    hit->GetNode().Get<NotPickedUpCash>()->OnClickCash();
    // A tap on an empty pile counts too.
    const GameEvents& events = GameEvents::Instance();
    (hit->Layer == "NotPickedUpLeaf" ? events.OnPickUpLeaf : events.OnPickUpCash).Raise(1);
}
