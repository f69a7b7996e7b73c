#pragma once

#include "engine/scene/Component.h"

/// A patch of ground where things stand or land: `x="left right" y="bottom top"`, from its node.
class Area final : public Component {
public:
    const Rect& LocalBounds() const { return _local; }
    /// In world units.
    Rect Bounds() const;
    Vec2 RandomPoint() const;

private:
    void Bind(Binder& bind) override;

    Rect _local;
};
