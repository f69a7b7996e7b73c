#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

/// How a node places the children that have no anchor of their own.
NAMED_ENUM(eFlow, Stack, Row, Column, Grid);
/// Along one axis, in reading order: Start is left or top.
NAMED_ENUM(eAlign, Start, Center, End, Fill);

struct Edges {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    Vec2 Sum() const { return {Left + Right, Top + Bottom}; }
    Rect Inside(const Rect& r) const { return {r.Min + Vec2{Left, Bottom}, r.Max - Vec2{Right, Top}}; }
};

/// What a widget asks of the layout.
struct Box {
    static constexpr float AUTO = -1;

    Vec2 Size{AUTO};
    Vec2 MinSize{0};
    Edges Margin;
    /// Its share of the room left in a row or column.
    float Grow = 0;
    /// An anchored widget stands outside its parent's flow and padding.
    bool IsAnchored = false;
    /// Horizontal, then vertical.
    std::array<eAlign, 2> Anchor{eAlign::Center, eAlign::Center};

    eFlow Flow = eFlow::Stack;
    Edges Padding;
    Vec2 Gap{0};
    int Columns = 1;
    /// Children across the flow.
    eAlign Align = eAlign::Center;
    /// Children along the flow; Fill spreads them out.
    eAlign Justify = eAlign::Start;
    /// Whether it takes all the room that its parent offers, as a row does, or only what it needs, as a button does.
    bool Spreads = false;
    /// The axis (0 or 1) on which children may be longer than this node, as in a scroll view; else -1.
    int OpenAxis = -1;
};
