#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Touchable.h"

class Image;

/// A value from 0 to 1 shown by its child `fill`. With a child `knob` the player can drag it; else it is a bar.
class Slider final : public Touchable {
public:
    /// Raised when the player moves it.
    Event<float> OnChange;

    float Value() const;
    void SetValue(float value);

    void Press(Vec2 position) override { Drag(position, {}); }
    bool TakesDrag(Vec2) const override { return _knob != nullptr; }
    void Drag(Vec2 position, Vec2) override;

private:
    void Bind(Binder& bind) override;
    void LateUpdate() override;

    Image* fill{};
    Node* _knob{};
};
