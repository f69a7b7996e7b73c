/*
 * Shakes the rotation of its node once or, when looping, again and again by having each finished
 * shake call Play.
 */
#include "presentation/effects/UIShake.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UIShake);

namespace {

constexpr float SECONDS = 1;
constexpr int LEAST_VIBRATO = 3;
constexpr int MOST_VIBRATO = 4;
constexpr float RANDOMNESS = 30;

}  // namespace

void UIShake::Bind(Binder& bind) {
    bind.Attribute("delay", _delay);
    bind.Attribute("power", _power);
    bind.Attribute("loop", _bLoop);
    bind.Attribute("play-on-enable", _bPlayOnEnable);
}

void UIShake::OnEnable() {
    if (_bPlayOnEnable) Play();
}

void UIShake::Play() {
    Stop();
    // A new draw for each shake, so the repeats in a loop can differ.
    const int vibrato = Random::Range(LEAST_VIBRATO, MOST_VIBRATO + 1);
    // The delay also separates the shakes of a loop, as each one passes through here.
    _tween = Tween::ShakeRotation(GetNode(), _power, SECONDS, vibrato, RANDOMNESS).Delay(_delay);
    if (_bLoop) _tween.OnComplete([this] { Play(); });
}

void UIShake::Stop() {
    _tween.Kill();
    // Levels the node even if no shake was running.
    GetNode().Rotation = 0;
}
