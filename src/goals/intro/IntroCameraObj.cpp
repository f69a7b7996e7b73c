/*
 * Walks one figure to its goal after a delay, then idles it and raises the flag that HasArrived
 * reports.
 */
#include "goals/intro/IntroCameraObj.h"

#include "engine/animation/Figure.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(IntroCameraObj);

namespace {

constexpr int IDLE = 0;
constexpr int WALK = 1;
constexpr float SPEED_TO_TURN = 0.1f;
constexpr float ARRIVAL_DISTANCE = 0.55f;

}  // namespace

void IntroCameraObj::Bind(Binder& bind) {
    bind.ByClass(_agent);
    bind.ByClass(_anim);
    bind.Attribute("goal", _goal);
    bind.Attribute("delay", _delay);
}

Routine IntroCameraObj::Walk() {
    co_await Seconds(_delay);
    _agent->SetDestination(_goal);
    _anim->SetState(WALK);
    // Coming within 0.55 units counts as arrival; the exact point need not be reached.
    while (glm::distance(GetNode().WorldPosition(), _agent->Destination()) > ARRIVAL_DISTANCE) {
        // At a sideways speed of 0.1 or less the old facing stays, so nearly vertical movement
        // does not flip the figure.
        if (std::abs(_agent->Velocity().x) > SPEED_TO_TURN) _anim->FaceRight(_agent->Velocity().x > 0);
        co_await NextFrame();
    }
    _agent->ResetPath();
    _anim->SetState(IDLE);
    _bArriveGoal = true;
}
