#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

/// A view of the world, centred on its node. The first active one is what the screen shows.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float Size = 9;
    /// Multiplies the world, but for what a Light reaches and what has an order of UNLIT_ORDER or more.
    Color Ambient;
    /// While a finger pans the view, and a moment after it lets go, the view is drawn moved by whole pixels.
    bool IsPanning = false;

    static constexpr int UNLIT_ORDER = 1000;

    /// From world units to the pixels of this part of the screen.
    Affine View(const Rect& viewport) const;
    Vec2 WorldToScreen(Vec2 position) const;
    Vec2 ScreenToWorld(Vec2 position) const;

private:
    void Bind(Binder& bind) override;
};
