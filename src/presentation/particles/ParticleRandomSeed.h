#pragma once

#include <vector>

#include "engine/scene/Node.h"

class ParticleSystem;

/// Gives the effects at and below its node one fresh seed each time it is shown, so that they play together, and
/// differently every time.
class ParticleRandomSeed final : public Component {
private:
    static constexpr int SEEDS = 1000;

    void OnCreate() override;
    void OnEnable() override;

    std::vector<ParticleSystem*> _particles;
};
