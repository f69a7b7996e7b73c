#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;
class SpriteContainer;

/// A spot of dirt on a food, which takes one to three taps to clean.
class FoodTouchPoint final : public Component {
public:
    /// Appears as a random kind of dirt, and returns the taps that it needs.
    int ResetPoint();
    void OnSense();

private:
    static constexpr int MAX_TOUCHES = 3;

    void Bind(Binder& bind) override;
    /// The fewer taps it needs, the fainter it looks.
    void ShowDirt();

    Image* _dirt{};
    SpriteContainer* _looks{};
    int _touchesLeft = 0;
    Tween _wobble;
};
