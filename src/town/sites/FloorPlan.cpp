/*
 * Builds the lists of points that visitors walk through. A change of floors runs along the
 * ladder's x, and the way out is the way in reversed.
 */
#include "town/sites/FloorPlan.h"

namespace FloorPlan {

namespace {

constexpr Vec2 DOOR{0.4f, -0.6f};
constexpr float WALKING_LINE = 0.2f;
constexpr float LADDER_X = 2.52f;
constexpr float FIRST_PLACE_X = -0.9f;
constexpr float PLACE_GAP = 0.85f;

Vec2 OnFloor(int floorIdx, float x) {
    return FloorPos(floorIdx) + Vec2{x, WALKING_LINE};
}

}  // namespace

// Place 2 on floor 1 is at x = -0.9 + 0.85 * 2 = 0.8 and y = 0.4 + 2.7 + 0.2 = 3.3.
Vec2 StandingPos(int floorIdx, int placeIdx) {
    return OnFloor(floorIdx, FIRST_PLACE_X + PLACE_GAP * static_cast<float>(placeIdx));
}

Course Between(int fromFloorIdx, int toFloorIdx) {
    // A visitor already on the floor needs no ladder.
    if (fromFloorIdx == toFloorIdx) return {};
    return {OnFloor(fromFloorIdx, LADDER_X), OnFloor(toFloorIdx, LADDER_X)};
}

Course FromEntrance(int floorIdx) {
    Course course = Between(0, floorIdx);
    // For floor 2 the course is (0.4, -0.6), (0.4, 0.6), (2.52, 0.6), (2.52, 6.0).
    course.insert(course.begin(), {DOOR, OnFloor(0, DOOR.x)});
    return course;
}

Course ToExit(int floorIdx) {
    Course course = FromEntrance(floorIdx);
    std::ranges::reverse(course);
    return course;
}

}  // namespace FloorPlan
