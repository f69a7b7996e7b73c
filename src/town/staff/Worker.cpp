/*
 * Hands the goal to the agent, then turns the figure along its way each frame until no path is
 * left. Without a path it ends at once.
 */
#include "town/staff/Worker.h"

#include "engine/scene/Binder.h"
#include "town/customers/Facing.h"

void Worker::Bind(Binder& bind) {
    bind.ByClass(_anim);
    bind.ByClass(_agent);
}

Routine Worker::WalkTo(Vec2 goal) {
    _agent->SetDestination(goal);
    while (_agent->HasPath()) {
        co_await NextFrame();
        FaceItsWay(*_anim, *_agent);
    }
}
