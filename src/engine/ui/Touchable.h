#pragma once

#include "engine/scene/Node.h"

/// A widget that acts on a touch at or below its node. Positions are in screen pixels.
class Touchable : public Component {
public:
    /// Its touch area is never smaller than this many canvas units each way.
    static constexpr float LEAST_AREA = 100;

    /// Whether one that is not interactable is greyed; a choice that is taken is marked instead.
    bool GreysWhenOff = true;

    bool IsInteractable() const { return _bInteractable; }
    /// One that is not swallows touches.
    void SetInteractable(bool interactable);

    virtual void Press(Vec2) {}
    /// A finger came down on something that this holds.
    virtual void Catch() {}
    /// The finger slid off, or a scroll view took the touch.
    virtual void Leave() {}
    virtual void Release() {}
    /// After Release, when the finger was still on it.
    virtual void Click() {}
    /// Whether it takes over a touch that has moved this far.
    virtual bool TakesDrag(Vec2 /*moved*/) const { return false; }
    virtual void Drag(Vec2 /*position*/, Vec2 /*delta*/) {}

private:
    bool _bInteractable = true;
};
