#pragma once

#include "engine/scene/Node.h"

/// Makes a centre-anchored node of no size the parent's last child, at a world position that the next layout keeps.
inline void PlaceOver(Node& node, Node& parent, Vec2 pos) {
    node.SetParent(parent);
    node.Place(Rect::Around(parent.LocalRect().Center(), Vec2{0}));
    node.SetWorldPosition(pos);
}
