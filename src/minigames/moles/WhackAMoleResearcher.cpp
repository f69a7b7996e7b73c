/*
 * Moves a marker by one-finger drags and catches the moles it rests on. A mole that enters the
 * trigger gets a timer of its own, leaving stops that timer, and running the full 0.7 seconds
 * calls the mole's OnSense. Several moles can thus be timed at once.
 */
#include "minigames/moles/WhackAMoleResearcher.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Binder.h"
#include "minigames/moles/Mole.h"
#include "presentation/camera/CameraMgr.h"

REGISTER_COMPONENT(WhackAMoleResearcher);

void WhackAMoleResearcher::Bind(Binder& bind) {
    Collider* trigger{};
    bind.ByClass(trigger);
    trigger->OnTriggerEnter.Add(this, &WhackAMoleResearcher::OnMoleEnter);
    trigger->OnTriggerExit.Add(this, &WhackAMoleResearcher::OnMoleExit);
}

void WhackAMoleResearcher::Init(const Rect& area) {
    _area = area;
    GetNode().Position = Vec2{0};
}

void WhackAMoleResearcher::LateUpdate() {
    const std::vector<Touch>& touches = Input::Instance().Touches();
    if (touches.size() != 1 || touches[0].Phase != eTouchPhase::Moved) return;
    const CameraMgr& camera = CameraMgr::Instance();
    // Both ends of the finger's step are converted and then subtracted, so the marker covers the
    // same distance in the world as the finger does under the current camera view.
    const Vec2 moved =
        camera.GetScreenToWorld(touches[0].Position) - camera.GetScreenToWorld(touches[0].Position - touches[0].Delta);
    GetNode().SetWorldPosition(glm::clamp(GetNode().WorldPosition() + moved, _area.Min, _area.Max));
}

// A slot whose timer has run out or was stopped counts as free, so nothing lingers into the next game.
void WhackAMoleResearcher::OnMoleEnter(Collider& collider) {
    TaskHandle& stay = cor_checkStays[&collider];
    if (!stay) Restart(stay, Stay(collider.GetNode().Get<Mole>()));
}

void WhackAMoleResearcher::OnMoleExit(Collider& collider) {
    cor_checkStays[&collider].Stop();
}

Routine WhackAMoleResearcher::Stay(Mole* mole) {
    co_await Seconds(0.7);
    mole->OnSense();
}
