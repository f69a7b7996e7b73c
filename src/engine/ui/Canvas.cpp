/*
 * Sets up a canvas from its layout and registers it with Widgets. A screen canvas is fitted to the
 * display again at each LayOut, while a world canvas keeps its own rectangle and scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

REGISTER_COMPONENT(Canvas);

void Canvas::Bind(Binder& bind) {
    std::string space = "screen";
    bind.Attribute("space", space);
    if (space != "screen" && space != "world") bind.Fail("a canvas's space is screen or world");
    _bInWorld = space == "world";

    Node& node = GetNode();
    node.Space = _bInWorld ? Node::eSpace::WorldCanvas : Node::eSpace::Screen;
    node.IsGroup = true;
    if (_bInWorld) node.Scale /= CANVAS_UNITS_PER_WORLD_UNIT;
    Widgets::Instance().Add(*this);
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Display::Instance().Size / LEAST_SIZE;
    // The smaller ratio wins, so neither side falls below LEAST_SIZE: a screen of 2400 by 1080
    // gives 1 and is 2400 units wide.
    return std::min(ratio.x, ratio.y);
}

void Canvas::LayOutAll() {
    Widgets::Instance().LayOut();
}

void Canvas::LayOut() {
    Node& node = GetNode();
    if (!_bInWorld) {
        const Vec2 screen = Display::Instance().Size;
        node.Scale = Vec2{ScaleFactor()};
        node.Place(Rect::Around(screen / 2.f, screen / node.Scale));
    }
    LayOutChildren(node);
}
