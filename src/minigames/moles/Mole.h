#pragma once

#include "engine/scene/Component.h"

class Collider;
class Image;

/// A mole that glows in the town until it is caught.
class Mole final : public Component {
public:
    /// `onCaught` runs once the catch has been shown. `index` is its place among the moles.
    void Init(Vec2 position, int index, Action onCaught);
    void OnSense();

private:
    void Bind(Binder& bind) override;
    Routine Glow();
    Routine Shine();

    Image* _sr{};
    Image* sr_shadow{};
    Collider* _col{};
    Action _onCaught;
};
