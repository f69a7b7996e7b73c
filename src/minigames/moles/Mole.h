#pragma once

#include "engine/scene/Component.h"

class Collider;
class Image;

/// A mole that glows in the town until it is caught.
class Mole final : public Component {
public:
    /// `onCaught` runs once the catch has been shown.
    void Init(Vec2 position, Action onCaught);
    void OnSense();

private:
    void Bind(Binder& bind) override;
    Routine Glow();
    Routine Shine();

    Image* _sr{};
    Collider* _col{};
    Action _onCaught;
};
