/*
 * Chains wiggles: each one, on completion, starts the next with the rest as its delay, until the
 * node is disabled.
 */
#include "presentation/effects/SeedPunchRotate.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SeedPunchRotate);

namespace {

constexpr float SECONDS = 0.5f;
constexpr float REST_SECONDS = 1;
constexpr float VARIETY = 0.2f;
constexpr int VIBRATO = 3;

}  // namespace

void SeedPunchRotate::Bind(Binder& bind) {
    bind.Attribute("power", _power);
}

void SeedPunchRotate::OnDisable() {
    _tween.Kill();
    // A punch killed midway would leave the node tilted.
    GetNode().Rotation = 0;
}

void SeedPunchRotate::Rotate(float delay) {
    // Drawn anew for each wiggle: a power of 15 gives 12 to 18 degrees.
    const float degrees = _power * Random::Range(1 - VARIETY, 1 + VARIETY);
    _tween = Tween::PunchRotation(GetNode(), degrees, SECONDS, VIBRATO).Delay(delay);
    _tween.OnComplete([this] { Rotate(REST_SECONDS); });
}
