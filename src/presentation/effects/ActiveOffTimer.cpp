/*
 * Starts a countdown at each enabling and switches itself off when the time is up.
 */
#include "presentation/effects/ActiveOffTimer.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ActiveOffTimer);

void ActiveOffTimer::Bind(Binder& bind) {
    bind.Attribute("duration", _duration);
}

Routine ActiveOffTimer::CountDown() {
    co_await Seconds(_duration);
    SetActive(false);
}
