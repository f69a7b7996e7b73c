#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Touchable.h"

/// A window on its first child, which is dragged with inertia. A drag cancels the tap beneath it.
class ScrollView final : public Touchable {
public:
    Event<> OnBeginDrag;
    /// The player cannot drag it; code can still move it.
    bool IsLocked = false;

    /// How far it has moved from its start, in canvas units.
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    /// In canvas units a second.
    float Speed() const { return _speed; }
    /// Centres a widget of the content as nearly as it can.
    void ScrollTo(const Node& item);

    /// Glides as far as a short drag would, back for a positive number of notches, as a list under a mouse does.
    void Wheel(float notches);

    void Press(Vec2) override;
    /// Stops it gliding, as a finger would.
    void Catch() override { _speed = 0; }
    void Release() override;
    bool TakesDrag(Vec2 moved) const override;
    void Drag(Vec2 position, Vec2 delta) override;

private:
    void Bind(Binder& bind) override;
    void LateUpdate() override;
    void OnDisable() override;
    void MoveTo(float offset);
    Node& Content() const { return *GetNode().Children().front(); }
    int Axis() const { return GetNode().Layout.OpenAxis; }
    /// The sign of the content's move as the offset grows.
    float Forward() const { return Axis() == 0 ? -1.f : 1.f; }

    float _offset = 0;
    float _draggedThisFrame = 0;
    float _speed = 0;
    bool _bDragging = false;
};
