#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// Rattles its node for attention: `power` (degrees), `delay`, `loop`, `play-on-enable`.
class UIShake final : public Component {
public:
    void Play();
    void Stop();

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float _delay = 0;
    float _power = 20;
    bool _bLoop = true;
    bool _bPlayOnEnable = false;
    Tween _tween;
};
