#include "presentation/effects/Flip.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Flip);

void Flip::Bind(Binder& bind) {
    bind.Attribute("delay", _delay);
}

Routine Flip::Turn() {
    while (true) {
        co_await Seconds(_delay);
        GetNode().Scale.x *= -1;
    }
}
