/*
 * Exercises the developer experiments: a Dijkstra sample, a grid path finder and a staged
 * construction. The first needs no game and is checked by its printed text. The others run in a
 * loaded town, where OpenLab adds the lab prefab under the town's root and the test picks its
 * component from there.
 */
#include <sstream>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "model/town/InGameData.h"
#include "support/PlayTest.h"
#include "tools/developer/PathFinderOfTown.h"
#include "tools/developer/Test.h"
#include "tools/developer/TestDijkstra.h"
#include "town/root/TycoonMgr.h"

namespace {

class ExperimentsTest : public PlayTest {
protected:
    Node& OpenLab() {
        Start("after-tutorial");
        Node& lab = Instantiate("scenes/developer/lab.xml", TycoonMgr::Instance().GetNode());
        lab.SetActive(true);
        return lab;
    }
};

TEST(DijkstraTest, FindsTheShortestPath) {
    std::ostringstream out;
    Dijkstra222::TestDijkstra(out);
    EXPECT_EQ(out.str(), "5까지 최단 경로 : \nA D C F \n");
    // Two nodes with no edge between them give an empty path.
    EXPECT_TRUE(Dijkstra222::Graph(2).Dijkstra(0, 1).empty());
}

TEST_F(ExperimentsTest, ThePathFinderCutsCornersOnlyAsAllowed) {
    PathFinderOfTown& finder = *OpenLab().GetBelow<PathFinderOfTown>();
    // The grid is two by two cells, walked from one corner to the opposite one.
    finder.bottomLeft = finder.startPos = {100, 100};
    finder.topRight = finder.targetPos = {101, 101};
    const auto addWall = [&](Vec2 at) {
        Collider& wall = finder.GetNode().AddChild().Add<Collider>();
        wall.Layer = "Wall";
        wall.Offset = at;
    };
    const auto cellsWalked = [&](bool diagonal, bool keepsOffCorners) {
        finder.allowDiagonal = diagonal;
        finder.dontCrossCorner = keepsOffCorners;
        finder.PathFinding();
        // The count includes the start: 3 cells means going round by a side cell, 2 means straight
        // across the diagonal, and 0 means no path.
        return finder.FinalNodeList.size();
    };

    EXPECT_EQ(cellsWalked(false, false), 3u);
    addWall({101, 100});
    EXPECT_EQ(cellsWalked(true, false), 2u);
    EXPECT_EQ(cellsWalked(true, true), 3u);
    // Walls add up over the test. With both side cells blocked, even a permitted diagonal may not
    // squeeze between them.
    addWall({100, 101});
    EXPECT_EQ(cellsWalked(true, false), 0u);
}

TEST_F(ExperimentsTest, TheConstructionShowAddsAFloor) {
    // The leading colons are needed, because inside a fixture plain Test names the base class from
    // GoogleTest.
    auto& test = *OpenLab().GetBelow<::Test>();
    const int floors = Data().InGame->Sites[0].BuiltFloorNum;
    test.Run(test.InvokeCameraZoomOut());
    Wait(8);
    EXPECT_EQ(Data().InGame->Sites[0].BuiltFloorNum, floors + 1);
}

}  // namespace
