#pragma once

#include "engine/scene/Node.h"

/// Spins its node at `speed` degrees a second, anticlockwise.
class Rotate final : public Component {
private:
    void Bind(Binder& bind) override;
    void Update() override;

    float _speed = 0;
};
