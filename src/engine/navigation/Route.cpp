/*
 * Follows a path from NavMesh::FindPath by distance, dropping corners as they are reached.
 */
#include "engine/navigation/Route.h"

#include "engine/navigation/Navigation.h"

namespace {

// More than a position loses on its way through a parent's transform and back.
constexpr float DISPLACED = 0.01f;

}  // namespace

void Route::Plan(Vec2 from, Vec2 target) {
    Navigation& navigation = Navigation::Instance();
    _corners = navigation.Mesh().FindPath(from, target);
    // Reversed so that passed corners pop cheaply off the back; the path's last point is then in
    // front, where _end takes it.
    std::ranges::reverse(_corners);
    _target = target;
    _end = _corners.front();
    _reached = from;
    _revision = navigation.Revision();
}

Vec2 Route::Advance(Vec2 from, float distance) {
    // A finished route stays finished, even if the ground changes later.
    if (IsOver()) return from;
    if (_revision != Navigation::Instance().Revision() || glm::distance(from, _reached) > DISPLACED)
        Plan(from, _target);

    _reached = from;
    // With 2 to go and a leg of 1.5, the corner is popped and 0.5 is left for the next leg. A
    // longer leg takes `distance` below zero and ends the loop.
    while (distance > 0 && !IsOver()) {
        const float leg = glm::distance(_reached, _corners.back());
        _reached = MoveTowards(_reached, _corners.back(), distance);
        if (leg <= distance) _corners.pop_back();
        distance -= leg;
    }
    return _reached;
}
