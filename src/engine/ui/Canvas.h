#pragma once

#include "engine/scene/Node.h"

/// The top of a tree of widgets: over the whole screen, or, with `space="world"`, standing in the world.
class Canvas final : public Component {
public:
    /// A screen canvas is 1080 units high, or more where that would leave it under 1920 wide.
    static constexpr Vec2 LEAST_SIZE{1920, 1080};

    /// Screen pixels for each unit of a screen canvas.
    static float ScaleFactor();
    /// Lays out every active widget now. It happens by itself once a frame; call it to measure what was just shown.
    static void LayOutAll();

    void LayOut();
    bool IsInWorld() const { return _bInWorld; }

private:
    void Bind(Binder& bind) override;

    bool _bInWorld = false;
};
