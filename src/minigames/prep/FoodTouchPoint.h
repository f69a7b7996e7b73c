#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

/// A spot of dirt on a food, which takes one to three taps to clean.
class FoodTouchPoint final : public Component {
public:
    /// Appears as a random kind of dirt, and returns the taps that it needs.
    int ResetPoint();
    void OnSense();

private:
    void Bind(Binder& bind) override;

    Image* _dirt{};
    int _touchesLeft = 0;
    Tween _wobble;
};
