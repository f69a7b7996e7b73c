/*
 * Refits its node every frame, so it follows changes in the size of the parent or the widget.
 */
#include "presentation/hud/FitBetween.h"

#include <algorithm>

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(FitBetween);

void FitBetween::Bind(Binder& bind) {
    bind.Attribute("left", _left);
    bind.Attribute("right", _right);
}

void FitBetween::OnCreate() {
    _origin = GetNode().Position;
}

void FitBetween::Update() {
    Node& node = GetNode();
    const Node* parent = node.Parent();
    const float natural = node.Size().x;
    if (!parent || natural <= 0) return;
    const float room = parent->Size().x - _left - _right;
    if (room >= natural) {
        node.Scale = Vec2{1};
        node.Position = _origin;
        return;
    }
    node.Scale = Vec2{std::max(room, 0.f) / natural};
    // With a parent 1000 wide, `left` 100 and `right` 300, the room is 600: a widget of 800 scales
    // to 0.75 and moves to x = -100.
    node.Position = {(_left - _right) / 2, _origin.y};
}
