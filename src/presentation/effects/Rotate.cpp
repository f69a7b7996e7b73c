/*
 * Turns the node a little each frame and wraps the angle: 350 degrees plus 20 becomes 10.
 */
#include "presentation/effects/Rotate.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Rotate);

void Rotate::Bind(Binder& bind) {
    bind.Attribute("speed", _speed);
}

void Rotate::Update() {
    GetNode().Rotation = std::fmod(GetNode().Rotation + _speed * DeltaTime(), 360.f);
}
