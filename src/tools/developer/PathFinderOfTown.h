#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// An A* search over a grid of the town, round the colliders of the layer "Wall".
class PathFinderOfTown final : public Component {
public:
    using Cell = glm::ivec2;

    /// Fills FinalNodeList, and logs it. It is left empty when there is no way, or an end is off the grid.
    void PathFinding();
    void DrawPath() const;

    /// Both corners are part of the grid.
    Cell bottomLeft{0};
    Cell topRight{0};
    Cell startPos{0};
    Cell targetPos{0};
    bool allowDiagonal = false;
    bool dontCrossCorner = false;
    /// The start first.
    std::vector<Cell> FinalNodeList;

private:
    struct GridNode {
        Cell At{0};
        bool IsWall = false;
        bool IsClosed = false;
        const GridNode* ParentNode{};
        /// From the start, and an estimate to the target.
        int MoveDis = 0;
        int DirectDis = 0;

        int Cost() const { return MoveDis + DirectDis; }
    };

    void Bind(Binder& bind) override;
    bool IsOnGrid(Cell cell) const;
    GridNode& NodeAt(Cell cell);
    void BuildGrid();
    GridNode& TakeBest();
    void OpenListAdd(const GridNode& from, Cell cell);
    void Trace(const GridNode& target);

    std::vector<GridNode> NodeArray;
    std::vector<GridNode*> OpenList;
};
