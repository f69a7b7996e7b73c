#pragma once

#include "engine/scene/Node.h"

/// Puts its figure in `state` each time it is shown and, while `flip` is set, turns its node round every `delay`
/// seconds, as a bystander looking about.
class Flip final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    Routine Turn();

    int AnimState = 0;
    bool _bFlip = true;
    float _delay = 1;
};
