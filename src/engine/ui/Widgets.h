#pragma once

#include <vector>

#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Touchable.h"

/// Lays out the canvases, and hands each touch to the widget under it.
class Widgets final : public Service<Widgets> {
public:
    void Add(Canvas& canvas) { _canvases.emplace_back(&canvas); }
    void LayOut();

    /// The topmost node that takes touches at this screen position, or null.
    Node* HitAt(Vec2 position) const;
    /// Where a widget is on the screen, before clipping.
    static Rect ScreenRect(const Node& node, const Rect& local);

    /// Turns the list under this screen position, if there is one that scrolls. False leaves the wheel to the town:
    /// nothing of the screen's own is there.
    bool Wheel(Vec2 position, float notches) const;

    /// Delivers this frame's touches, and marks those that are over a widget.
    void Dispatch();

private:
    /// A finger that went down on a widget.
    struct Grip {
        int Id = 0;
        Handle<Touchable> Target;
        bool IsDragging = false;
        bool HasLeft = false;
    };

    void Begin(const Touch& touch, Node* hit);
    static void Follow(Grip& grip, const Touch& touch, const Touchable* under);
    static void End(const Grip& grip, const Touchable* under);

    std::vector<Handle<Canvas>> _canvases;
    std::vector<Grip> _grips;
};
