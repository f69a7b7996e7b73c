#pragma once

#include "engine/scene/Node.h"

/// Turns its node round every `delay` seconds, as a bystander looking about.
class Flip final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override { Run(Turn()); }
    Routine Turn();

    float _delay = 1;
};
