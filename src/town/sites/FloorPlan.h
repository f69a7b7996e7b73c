#pragma once

#include <vector>

#include "engine/core/Math.h"

/// The measures that every building shares, and the ways through one. Points are from the site's position.
namespace FloorPlan {

using Course = std::vector<Vec2>;

constexpr float BASE_HEIGHT = 0.4f;
constexpr float FLOOR_HEIGHT = 2.7f;

/// The middle of a floor's lower edge. The roof of n floors stands where floor n would.
constexpr Vec2 FloorPos(int floorIdx) {
    return {0, BASE_HEIGHT + FLOOR_HEIGHT * static_cast<float>(floorIdx)};
}

Vec2 StandingPos(int floorIdx, int placeIdx);

/// These two end where the visitor steps onto the floor.
Course FromEntrance(int floorIdx);
Course Between(int fromFloorIdx, int toFloorIdx);
Course ToExit(int floorIdx);

}  // namespace FloorPlan
