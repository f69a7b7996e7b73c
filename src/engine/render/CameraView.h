#pragma once

#include "engine/scene/Node.h"

/// A widget that shows the world from a second point of view.
class CameraView final : public Drawable {
public:
    Vec2 Center{0};
    /// Half the height of the view, in world units.
    float Size = 2;

    void Draw(Painter& painter) override;

private:
    void Bind(Binder& bind) override;
};
