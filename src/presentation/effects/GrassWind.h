#pragma once

#include "engine/scene/Node.h"

class Image;

/// Bends its picture to and fro, as grass in the wind: the bend runs between -0.15 and 0.15 at `speed` a second,
/// turning at each end, and `radial-bend` says how far the top leans at a bend of 1.
class GrassWind final : public Component {
private:
    static constexpr float MAX_BEND = 0.15f;

    void Bind(Binder& bind) override;
    void OnEnable() override { Run(Blow()); }
    void OnDisable() override;
    Routine Blow();

    float _speed = 0.12f;
    float _radialBend = 0.6f;
    Image* _img{};
};
