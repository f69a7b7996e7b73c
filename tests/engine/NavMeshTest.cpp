/*
 * Checks that paths over walkable polygons keep off obstacles, end at the reachable ground nearest
 * the goal and take the short way. NavMesh is tested directly with outlines made from rectangles.
 * Route is tested on top of Navigation, whose areas change while the route is being walked.
 */
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Route.h"

namespace {

constexpr float CLEARANCE = 0.2f;

NavMesh::Polygon Outline(Rect rect) {
    return {rect.Min, rect.At({1, 0}), rect.Max, rect.At({0, 1})};
}

float LengthOf(const std::vector<Vec2>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST(NavMesh, EveryWayAcrossTwoTerracesKeepsToTheGroundAndArrives) {
    // The strip from x = 18 to 20 overlaps both terraces by one unit and is the only link between
    // them.
    const std::vector<Rect> ground{{{-30, -20}, {30, -4}}, {{18, -5}, {20, 8}}, {{-15, 7}, {21, 10}}};
    const std::vector<Rect> blocks{{{-5, -12}, {3, -8}}, {{8, -15}, {9, -6}}, {{-20, -10}, {-19, -9}}};
    std::vector<NavMesh::Polygon> walkable, obstacles;
    std::ranges::transform(ground, std::back_inserter(walkable), Outline);
    std::ranges::transform(blocks, std::back_inserter(obstacles), Outline);
    const NavMesh mesh(walkable, obstacles, CLEARANCE);

    Generator random;
    // Reaches beyond the ground, so either end of a walk may first have to be snapped onto it.
    const auto anywhere = [&] { return Vec2{random.Range(-40.f, 40.f), random.Range(-25.f, 25.f)}; };
    for (int walk = 0; walk < 300; ++walk) {
        const Vec2 goal = anywhere();
        const std::vector<Vec2> path = mesh.FindPath(anywhere(), goal);
        ASSERT_LT(glm::distance(path.back(), mesh.Snap(goal)), 0.01f) << walk;
        Vec2 here = path.front();
        // Holds `here` by reference, so it tests the place reached so far at each step of the walk
        // below.
        const auto underfoot = [&](const Rect& rect) { return rect.Contains(here); };
        for (const Vec2 corner : path) {
            // MoveTowards has to land exactly on the corner, or this loop would not end.
            for (; here != corner; here = MoveTowards(here, corner, 0.25f)) {
                ASSERT_TRUE(std::ranges::any_of(ground, underfoot) && std::ranges::none_of(blocks, underfoot))
                    << here.x << ", " << here.y;
            }
        }
    }
    EXPECT_EQ(mesh.FindPath({-28, -18}, {28, -17}).size(), 2u) << "open ground is crossed in a straight line";
    // Over the block's top, 0.2 clear of it, the way is 3.05 + 8.4 + 3.05 = 14.5. Under it, the
    // way would be about 16.9.
    EXPECT_NEAR(LengthOf(mesh.FindPath({-8, -9}, {6, -9})), 14.5, 0.5) << "the short way round";
}

TEST(NavMesh, AGoalOutOfReachEndsAtTheNearestGround) {
    const NavMesh::Polygon horseshoe{{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};
    const NavMesh mesh({horseshoe, Outline({{20, 0}, {25, 5}})}, {}, CLEARANCE);
    EXPECT_LT(glm::distance(mesh.Snap({4, 8}), Vec2{3 - CLEARANCE, 8}), 0.25f);
    EXPECT_LT(glm::distance(mesh.Snap({-900, 5}), Vec2{CLEARANCE, 5}), 0.25f);
    // The goal lies on the other island, so the path ends at the horseshoe's near edge, 0.2 inside
    // x = 10.
    EXPECT_NEAR(mesh.FindPath({1, 9}, {22, 2}).back().x, 10 - CLEARANCE, 0.25f);
}

// The path is then the goal alone, without the start. Ground wholly covered by an obstacle counts
// as no ground.
TEST(NavMesh, WithNoGroundTheWayIsStraight) {
    const NavMesh::Polygon square = Outline({{0, 0}, {4, 4}});
    const std::vector<Vec2> straight{{9, 9}};
    EXPECT_EQ(NavMesh({}, {}, CLEARANCE).FindPath({1, 1}, {9, 9}), straight);
    EXPECT_EQ(NavMesh({square}, {square}, CLEARANCE).FindPath({1, 1}, {9, 9}), straight);
}

TEST(Route, GoesRoundWhatIsBuiltInItsWayAtAnEvenPace) {
    constexpr float STEP = 0.05f;
    const Rect stall{{8, 2}, {12, 8}};
    Services services;
    Navigation navigation;
    navigation.Add(nullptr, Navigation::eArea::Walkable, Outline({{0, 0}, {20, 10}}));

    Route route;
    Vec2 here{-1, 5};
    route.Plan(here, {25, 5});
    for (int frame = 0; !route.IsOver(); ++frame) {
        // Keeps a route that never ends from hanging the test: 500 steps of 0.05 allow 25 units,
        // and the way round takes about 22.
        ASSERT_LT(frame, 500);
        // After 60 steps the walker has gone 3 units, to about x = 2, so the stall appears ahead
        // of it and the route must bend on the way.
        if (frame == 60) navigation.Add(&stall, Navigation::eArea::Obstacle, Outline(stall));
        const Vec2 next = route.Advance(here, STEP);
        ASSERT_LT(glm::distance(here, next), STEP * 1.01f);
        ASSERT_FALSE(stall.Contains(next));
        here = next;
    }
    EXPECT_EQ(here, route.End());
    EXPECT_NEAR(here.x, 20 - CLEARANCE, 0.25f);

    navigation.Remove(&stall);
    route.Plan(here, stall.Center());
    EXPECT_LT(glm::distance(route.Advance({10, 1}, 1), Vec2{10, 2}), 0.01f) << "put elsewhere, it starts from there";
}

}  // namespace
