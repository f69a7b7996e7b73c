#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Prefab;

/// Draws a developer's lines over the town.
class Sketch final : public Component {
public:
    void Line(Vec2 from, Vec2 to, Color color);

private:
    void Bind(Binder& bind) override;

    /// One world unit long.
    Prefab* _line{};
};
