#pragma once

#include "engine/scene/Node.h"

/// Base of buttons that repeat, faster and faster, while held: `on-down="OnPointerDown" on-up="OnPointerUp"`.
class BtnPressEvent : public Component {
public:
    /// Nothing repeats until the tutorial is over.
    void OnPointerDown();
    void OnPointerUp() { cor_onPointerDown.Stop(); }
    bool IsOnPress() const { return static_cast<bool>(cor_onPointerDown); }

protected:
    void Bind(Binder& bind) override;
    virtual void PressEvent() = 0;

private:
    Routine Repeat();

    TaskHandle cor_onPointerDown;
};
