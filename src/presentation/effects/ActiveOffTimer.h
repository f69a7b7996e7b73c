#pragma once

#include "engine/scene/Node.h"

/// Hides its node `duration` seconds after it is shown.
class ActiveOffTimer final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override { Run(CountDown()); }
    Routine CountDown();

    float _duration = 1;
};
