/*
 * Lends a node's polygon to the navigation as ground or obstacle while enabled, and takes it back
 * when disabled or destroyed.
 */
#include "engine/navigation/NavArea.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(NavArea);

NavArea::~NavArea() {
    Withdraw();
}

void NavArea::Bind(Binder& bind) {
    bind.Attribute("obstacle", _bObstacle);
    bind.Attribute("points", _points);
    if (_points.size() < 2) bind.Fail("an area needs two points or more");
    if (_points.size() > 2) return;
    const Rect rect{_points[0], _points[1]};
    // Two corners become four, in order round the rectangle, so OnEnable deals only with polygons.
    _points = {rect.At({0, 0}), rect.At({1, 0}), rect.At({1, 1}), rect.At({0, 1})};
}

void NavArea::OnEnable() {
    // A copy, so that _points stays in the node's space and enabling again uses the node's new
    // place.
    NavMesh::Polygon outline = _points;
    for (Vec2& point : outline) point = GetNode().WorldTransform() * point;
    using enum Navigation::eArea;
    Navigation::Instance().Add(this, _bObstacle ? Obstacle : Walkable, std::move(outline));
}

void NavArea::Withdraw() {
    if (Navigation* navigation = Navigation::Find()) navigation->Remove(this);
}
