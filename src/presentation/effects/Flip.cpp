/*
 * Sets the state of the figure when enabled, then mirrors the node at a steady pace.
 */
#include "presentation/effects/Flip.h"

#include "engine/animation/Figure.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Flip);

void Flip::Bind(Binder& bind) {
    bind.Attribute("state", AnimState);
    bind.Attribute("flip", _bFlip);
    bind.Attribute("delay", _delay);
}

void Flip::OnEnable() {
    if (auto* figure = GetNode().GetBelow<Figure>()) figure->SetState(AnimState);
    Run(Turn());
}

Routine Flip::Turn() {
    while (true) {
        co_await Seconds(_delay);
        // Only the sign of x changes and y becomes 1: {1, 1} turns into {-1, 1} and back.
        if (_bFlip) GetNode().Scale = {-GetNode().Scale.x, 1};
    }
}
