#pragma once

#include <vector>

#include "engine/particles/EmitterStyle.h"

class Generator;

/// What a particle drew at birth. The rest follows from its age, so it looks the same at any frame rate.
struct Particle {
    Vec2 Origin;
    Vec2 Velocity;
    float Age;
    float Life;
    float Size;
    float Rotation;
    float Spin;
    float SwayPhase;
    Color Tint;
};

/// Gives birth to particles of one style and ages them.
class Emitter {
public:
    explicit Emitter(EmitterStyle style) : _style(std::move(style)) {}

    /// Starts afresh. A loop starts as full as if it had long been running.
    void Start(Generator& generator);
    void StopEmitting() { _emitting = false; }
    void Clear();
    void Advance(float seconds, Generator& generator);

    bool IsAlive() const { return _emitting || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    Affine PoseOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

private:
    void EmitDue(Generator& generator);
    void Emit(float age, Spread headings, Generator& generator);
    Vec2 PositionOf(const Particle& particle) const;

    EmitterStyle _style;
    std::vector<Particle> _particles;
    /// Seconds since the delay ended.
    double _time = 0;
    int _streamed = 0;
    bool _burstDone = false;
    bool _emitting = false;
};
