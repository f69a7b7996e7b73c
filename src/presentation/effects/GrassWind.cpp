#include "presentation/effects/GrassWind.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(GrassWind);

void GrassWind::Bind(Binder& bind) {
    bind.Attribute("speed", _speed);
    bind.Attribute("radial-bend", _radialBend);
    bind.ByClass(_img);
}

void GrassWind::OnDisable() {
    _img->Lean = 0;
}

Routine GrassWind::Blow() {
    float bend = 0;
    _img->Lean = 0;
    // Neighbours start out of step.
    co_await Seconds(Random::Range(0.5f, 1.f));
    while (true) {
        _img->Lean = bend * _radialBend;
        bend += _speed * DeltaTime();
        // The direction is kept when shown again, as the wind was.
        if (bend >= MAX_BEND || bend <= -MAX_BEND) {
            bend = std::clamp(bend, -MAX_BEND, MAX_BEND);
            _speed = -_speed;
        }
        co_await NextFrame();
    }
}
