#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Touchable.h"

/// Something to tap. The layout's `on-click` handler runs first, then whatever was added.
class Button : public Touchable {
public:
    Event<> OnClick;
    Event<> OnPointerDown;
    /// Also when a scroll view takes the touch; never once the button is hidden.
    Event<> OnPointerUp;
    Event<> OnPointerExit;

    /// Where the last press came down, in screen pixels.
    Vec2 PressedAt() const { return _pressedAt; }

    void Press(Vec2 position) override {
        _pressedAt = position;
        OnPointerDown.Raise();
    }
    void Leave() override { OnPointerExit.Raise(); }
    void Release() override { OnPointerUp.Raise(); }
    void Click() override { OnClick.Raise(); }

protected:
    void Bind(Binder& bind) override;

private:
    Vec2 _pressedAt{0};
};
