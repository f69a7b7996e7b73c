#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// Wiggles its node by about `power` degrees, with a second's rest between wiggles.
class SeedPunchRotate final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override { Rotate(0); }
    void OnDisable() override;
    void Rotate(float delay);

    float _power = 15;
    Tween _tween;
};
