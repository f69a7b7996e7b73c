/*
 * Searches a grid of cells for a way from startPos to targetPos, in the manner of A*. PathFinding
 * rebuilds the grid from the physics world, then keeps taking a node from OpenList and offering
 * its neighbours to OpenListAdd, until the target is taken or nothing is left. Trace then follows
 * the parents back into FinalNodeList, which DrawPath reads. OpenList and the parents point into
 * NodeArray, so the grid must be complete before the search and stay untouched during it.
 */
#include "tools/developer/PathFinderOfTown.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"
#include "tools/developer/Sketch.h"

REGISTER_COMPONENT(PathFinderOfTown);

namespace {

using Cell = PathFinderOfTown::Cell;

// Less than half a cell, so a wall that just fills the next cell is not touched.
constexpr float PROBE_RADIUS = 0.4f;
// Whole numbers for 1 and the square root of 2, ten times over.
constexpr int STRAIGHT_COST = 10;
constexpr int DIAGONAL_COST = 14;
constexpr std::array<Cell, 4> DIAGONAL_STEPS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr std::array<Cell, 4> STRAIGHT_STEPS{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
constexpr Color PATH_COLOR{1, 0, 1, 1};

}  // namespace

void PathFinderOfTown::Bind(Binder& bind) {
    const auto readCell = [&bind](std::string_view name, Cell& cell) {
        // An attribute that is missing leaves the cell as it was.
        if (Vec2 point{0}; bind.Attribute(name, point)) cell = point;
    };
    readCell("bottom-left", bottomLeft);
    readCell("top-right", topRight);
    readCell("start", startPos);
    readCell("target", targetPos);
    bind.Attribute("allow-diagonal", allowDiagonal);
    bind.Attribute("dont-cross-corner", dontCrossCorner);
}

bool PathFinderOfTown::IsOnGrid(Cell cell) const {
    return glm::all(glm::greaterThanEqual(cell, bottomLeft)) && glm::all(glm::lessThanEqual(cell, topRight));
}

PathFinderOfTown::GridNode& PathFinderOfTown::NodeAt(Cell cell) {
    const int sizeX = topRight.x - bottomLeft.x + 1;
    // Rows follow each other from the bottom, as BuildGrid adds them. With corners (-2, -1) and
    // (2, 1) a row has 5 cells, so (0, 0) is at 1 * 5 + 2 = 7.
    return NodeArray[(cell.y - bottomLeft.y) * sizeX + cell.x - bottomLeft.x];
}

void PathFinderOfTown::BuildGrid() {
    NodeArray.clear();
    for (int y = bottomLeft.y; y <= topRight.y; ++y) {
        for (int x = bottomLeft.x; x <= topRight.x; ++x) {
            NodeArray.push_back({{x, y}, !Physics::InCircle(Vec2(x, y), PROBE_RADIUS, {"Wall"}).empty()});
        }
    }
}

void PathFinderOfTown::PathFinding() {
    FinalNodeList.clear();
    // The old path is already cleared, so an end off the grid leaves an empty one, as does a
    // target that cannot be reached.
    if (!IsOnGrid(startPos) || !IsOnGrid(targetPos)) return;
    BuildGrid();
    OpenList = {&NodeAt(startPos)};
    while (!OpenList.empty()) {
        const GridNode& node = TakeBest();
        if (node.At == targetPos) return Trace(node);
        if (allowDiagonal) {
            for (const Cell step : DIAGONAL_STEPS) OpenListAdd(node, node.At + step);
        }
        for (const Cell step : STRAIGHT_STEPS) OpenListAdd(node, node.At + step);
    }
}

// It leans towards the target, so the path that it finds is not always the shortest.
PathFinderOfTown::GridNode& PathFinderOfTown::TakeBest() {
    GridNode* best = OpenList.front();
    for (GridNode* node : OpenList) {
        if (node->Cost() <= best->Cost() && node->DirectDis < best->DirectDis) best = node;
    }
    OpenList.erase(std::ranges::find(OpenList, best));
    best->IsClosed = true;
    return *best;
}

void PathFinderOfTown::OpenListAdd(const GridNode& from, Cell cell) {
    if (!IsOnGrid(cell)) return;
    GridNode& node = NodeAt(cell);
    if (node.IsWall || node.IsClosed) return;
    // A step from (0, 0) to (1, 1) looks at (0, 1) and (1, 0). Both are on the grid whenever the
    // two ends are.
    const int wallsBeside = NodeAt({from.At.x, cell.y}).IsWall + NodeAt({cell.x, from.At.y}).IsWall;
    if ((allowDiagonal && wallsBeside == 2) || (dontCrossCorner && wallsBeside > 0)) return;

    const bool isStraight = cell.x == from.At.x || cell.y == from.At.y;
    const int moveDis = from.MoveDis + (isStraight ? STRAIGHT_COST : DIAGONAL_COST);
    // A node already waiting is changed only by a shorter way to it.
    if (moveDis >= node.MoveDis && std::ranges::count(OpenList, &node) > 0) return;
    const Cell left = glm::abs(targetPos - cell);
    node.MoveDis = moveDis;
    // Counted without diagonals: 3 across and 4 up gives 70.
    node.DirectDis = (left.x + left.y) * STRAIGHT_COST;
    node.ParentNode = &from;
    OpenList.push_back(&node);
}

void PathFinderOfTown::Trace(const GridNode& target) {
    // The start is closed as soon as it is taken and so never gets a parent, which ends the walk
    // there.
    for (const GridNode* node = &target; node; node = node->ParentNode) FinalNodeList.push_back(node->At);
    std::ranges::reverse(FinalNodeList);
    for (int i = 0; const Cell cell : FinalNodeList) Log::Info("{}번째는 {}, {}", i++, cell.x, cell.y);
}

void PathFinderOfTown::DrawPath() const {
    Sketch& sketch = *GetNode().GetAbove<Sketch>();
    // Starting at 1 pairs each cell with the one before, so a path of one cell or none draws
    // nothing.
    for (size_t i = 1; i < FinalNodeList.size(); ++i) sketch.Line(FinalNodeList[i - 1], FinalNodeList[i], PATH_COLOR);
}
