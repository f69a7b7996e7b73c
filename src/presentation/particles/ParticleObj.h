#pragma once

#include "foundation/objects/ObjectPool.h"

class ParticleSystem;
struct Color;

/// A pooled effect, which goes home when its last particle is gone.
class ParticleObj final : public PoolingObj {
public:
    void Play(std::string_view effect, Node& parent, Vec2 pos, float size);
    /// As ParticleSystem::ShowPart.
    void ShowPart(std::string_view part, bool shown, const Color& tint);

private:
    void Bind(Binder& bind) override;
    void Update() override;

    ParticleSystem* _system{};
    Node* _home{};
};
