#pragma once

#include "engine/render/Graphic.h"

/// A round pool of light, which shows while the camera's ambient colour is not white.
class Light final : public Graphic {
public:
    float Radius = 3;

    void Draw(Painter& painter) override;

private:
    void Bind(Binder& bind) override;
};
