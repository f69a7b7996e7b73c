/*
 * Makes particles and works out how they look from their age alone, rather than moving them step
 * by step. Start resets the clock and the counters; Advance then ages what lives, lets EmitDue add
 * the births that have come due, and removes the dead. Position, pose and color are computed from
 * the values drawn at birth whenever they are asked for.
 */
#include "engine/particles/Emitter.h"

#include <utility>

#include "engine/core/Random.h"

namespace {

/// In radians a second. The two differ so that a wanderer does not retrace its path.
constexpr Vec2 SWAY_SPEED{1.7f, 2.3f};
constexpr float LONGEST_SWAY_PHASE = 20;

float Draw(Spread spread, Generator& generator) {
    return generator.Range(spread.Min, spread.Max);
}

/// Giving each particle of a burst its own slice of the fan keeps them from clumping on one side.
Spread Slice(Spread spread, int index, int count) {
    // A fan of 0 to 360 and a burst of 4 give index 1 the slice from 90 to 180.
    const float width = (spread.Max - spread.Min) / static_cast<float>(count);
    const float from = spread.Min + width * static_cast<float>(index);
    return {from, from + width};
}

// With keys 1, 1, 1, 0 and three quarters of the life gone, place is 2.25, so the result lies a
// quarter of the way from 1 to 0, at 0.75. A lone key is returned as it is; `keys` must not be
// empty.
float Sample(const std::vector<float>& keys, const Particle& particle) {
    const float place = particle.Age / particle.Life * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return index + 1 < keys.size() ? std::lerp(keys[index], keys[index + 1], glm::fract(place)) : keys.back();
}

}  // namespace

void Emitter::Start(Generator& generator) {
    Clear();
    // The clock runs below zero during the delay, and nothing is born until it reaches zero.
    _time = -_style.Delay;
    _streamed = 0;
    _burstDone = false;
    _emitting = true;
    // A loop with no delay and lives of up to 2 seconds starts at time 2, with the births of those
    // 2 seconds made at once at their proper ages.
    Advance(_style.Loop ? _style.Life.Max : 0, generator);
}

void Emitter::Clear() {
    StopEmitting();
    _particles.clear();
}

void Emitter::Advance(float seconds, Generator& generator) {
    // Aging comes before the births, since newborns already get their full age from EmitDue.
    for (Particle& particle : _particles) particle.Age += seconds;
    _time += seconds;
    if (_emitting && _time >= 0) EmitDue(generator);
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void Emitter::EmitDue(Generator& generator) {
    if (!std::exchange(_burstDone, true)) {
        for (int i = 0; i < _style.Burst; ++i) {
            // The burst was due at time zero, so its age is all the time since then.
            Emit(static_cast<float>(_time), Slice(_style.Heading, i, _style.Burst), generator);
        }
    }
    const double until = _style.Loop ? _time : std::min<double>(_time, _style.Duration);
    // At a rate of 10 and a time of 0.25, the births of 0, 0.1 and 0.2 get the ages 0.25, 0.15 and
    // 0.05. Counting births instead of adding up fractions keeps the stream the same however time
    // is divided into frames.
    for (; _streamed < until * _style.Rate; ++_streamed) {
        Emit(static_cast<float>(std::max(0.0, _time - _streamed / double{_style.Rate})), _style.Heading, generator);
    }
    _emitting = _style.Loop || _time < _style.Duration;
}

void Emitter::Emit(float age, Spread headings, Generator& generator) {
    const float heading = Draw(headings, generator);
    const Vec2 direction = Rotated({1, 0}, heading);
    const Vec2 place{generator.Range(-0.5f, 0.5f), generator.Range(-0.5f, 0.5f)};
    // The initializers run in the order written, so moving a draw changes what a given seed looks
    // like.
    _particles.push_back({
        .Origin = _style.Offset + place * _style.Area + direction * _style.Radius,
        .Velocity = direction * Draw(_style.Speed, generator),
        .Age = age,
        .Life = Draw(_style.Life, generator),
        .Size = Draw(_style.Size, generator),
        .Rotation = _style.Aim ? heading : Draw(_style.Rotation, generator),
        .Spin = Draw(_style.Spin, generator),
        .SwayPhase = generator.Range(0.f, LONGEST_SWAY_PHASE),
        .Tint = _style.Colors[generator.Range(0, static_cast<int>(_style.Colors.size()))],
    });
}

Vec2 Emitter::PositionOf(const Particle& particle) const {
    const float age = particle.Age;
    const float drag = _style.Drag;
    // Velocity fading by exp(-drag * age) adds up to this distance, and the fall below follows
    // from the same drag. Zero drag needs its own formulas to avoid dividing by zero: at age 2 a
    // particle then coasts for 2 and falls 2 times the gravity.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    const Vec2 sway = _style.Sway * glm::sin(SWAY_SPEED * (age + particle.SwayPhase));
    return particle.Origin + particle.Velocity * coasted - Vec2{0, _style.Gravity * fallen} + sway;
}

Affine Emitter::PoseOf(const Particle& particle) const {
    return Affine::From(PositionOf(particle), particle.Rotation + particle.Spin * particle.Age,
                        Vec2{particle.Size * Sample(_style.Grow, particle)});
}

Color Emitter::ColorOf(const Particle& particle) const {
    return particle.Tint.WithAlpha(particle.Tint.A * Sample(_style.Fade, particle));
}
