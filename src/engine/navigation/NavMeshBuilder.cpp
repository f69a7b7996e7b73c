/*
 * Turns outlines into a Detour mesh by way of a Recast grid. BuildNavMesh lays flat cells over the
 * walkable ground, marks them by outline, shrinks what is walkable by the clearance, and has the
 * rest traced into convex pieces, which Load hands to the mesh. The steps depend on their order,
 * as each works on the area marks the one before has left in the grid. A step that fails throws
 * through Require, while a lack of ground only gives false and leaves the mesh without data.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

namespace {

constexpr float CELL_SIZE = 0.2f;
constexpr float MARGIN = 2 * CELL_SIZE;
// The ground is flat, so heights only have to be consistent.
constexpr int HEADROOM = 3;
constexpr float DEPTH = 1;
// In cells. Short edges make small pieces, between which the search judges distances well.
constexpr float EDGE_ERROR = 1;
// Twenty cells of 0.2 make 4 world units.
constexpr int LONGEST_EDGE = 20;
constexpr int SMALLEST_ISLAND = 8;
// 400 cells are 20 by 20, or 4 by 4 world units.
constexpr int MERGED_REGION_AREA = 400;
// Must differ from RC_NULL_AREA, as Recast drops null spans from the compact grid and never marks
// a null cell again. It must differ from RC_WALKABLE_AREA too, or untouched cells would count as
// ground.
constexpr unsigned char UNMARKED = 1;

// Pairs each object with its own free function, so a throw from Require releases what was built
// before it.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

// Recast reads flat x, y, z triples, so the points {3, 5} and {4, 6} become 3, 0, 5, 4, 0, 6.
std::vector<float> Vertices(std::span<const NavMesh::Polygon> polygons) {
    std::vector<float> vertices;
    for (const NavMesh::Polygon& polygon : polygons) {
        for (const Vec2 point : polygon) vertices.insert(vertices.end(), {point.x, 0, point.y});
    }
    return vertices;
}

/// A flat grid of unmarked cells that reaches a little beyond `vertices`.
Owned<rcCompactHeightfield> LayGrid(rcContext& context, const std::vector<float>& vertices) {
    std::array<float, 3> low{};
    std::array<float, 3> high{};
    // This starts from the first vertex, so there must be one; BuildNavMesh returns early when
    // there is none.
    rcCalcBounds(vertices.data(), static_cast<int>(vertices.size() / 3), low.data(), high.data());
    low = {low[0] - MARGIN, 0, low[2] - MARGIN};
    high = {high[0] + MARGIN, DEPTH, high[2] + MARGIN};
    int width = 0;
    int height = 0;
    // Ground 10 units wide grows by 0.4 on both sides, and 10.8 / 0.2 gives 54 cells.
    rcCalcGridSize(low.data(), high.data(), CELL_SIZE, &width, &height);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, height, low.data(), high.data(), CELL_SIZE, CELL_SIZE));
    for (int y = 0; y < height; ++y) {
        // The span's top lies one height step up, at 0.2, which is inside the band from -DEPTH to
        // DEPTH that Mark covers.
        for (int x = 0; x < width; ++x) Require(rcAddSpan(&context, *field, x, y, 0, 1, UNMARKED, 0));
    }
    Owned<rcCompactHeightfield> grid(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, HEADROOM, 0, *field, *grid));
    return grid;
}

void Mark(rcContext& context, rcCompactHeightfield& grid, const std::vector<NavMesh::Polygon>& polygons,
          unsigned char area) {
    for (const NavMesh::Polygon& polygon : polygons) {
        if (polygon.empty()) continue;
        // Despite its name this tests each cell by crossings, so concave outlines work.
        rcMarkConvexPolyArea(&context, Vertices({&polygon, 1}).data(), static_cast<int>(polygon.size()), -DEPTH, DEPTH,
                             area, grid);
    }
}

Owned<rcPolyMesh> CutIntoPieces(rcContext& context, rcCompactHeightfield& grid) {
    Require(rcBuildDistanceField(&context, grid));
    Require(rcBuildRegions(&context, grid, 0, SMALLEST_ISLAND, MERGED_REGION_AREA));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, grid, EDGE_ERROR, LONGEST_EDGE, *contours));
    Owned<rcPolyMesh> pieces(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without contours the piece mesh stays as allocated, with npolys at zero, which BuildNavMesh
    // takes for no ground.
    if (contours->nconts > 0) Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *pieces));
    return pieces;
}

void Load(dtNavMesh& mesh, const rcPolyMesh& pieces) {
    // Detour's default filter lets a polygon through only if it has a flag in common with it, so
    // flags of zero would close every piece.
    const std::vector<unsigned short> passable(static_cast<std::size_t>(pieces.npolys), 1);
    dtNavMeshCreateParams params{};
    params.verts = pieces.verts;
    params.vertCount = pieces.nverts;
    params.polys = pieces.polys;
    params.polyAreas = pieces.areas;
    params.polyFlags = passable.data();
    params.polyCount = pieces.npolys;
    params.nvp = pieces.nvp;
    params.cs = params.ch = CELL_SIZE;
    params.walkableClimb = DEPTH;
    rcVcopy(params.bmin, pieces.bmin);
    rcVcopy(params.bmax, pieces.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // DT_TILE_FREE_DATA gives `data` to the mesh, which frees it along with the tile.
    Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

bool BuildNavMesh(dtNavMesh& mesh, const std::vector<NavMesh::Polygon>& walkable,
                  const std::vector<NavMesh::Polygon>& obstacles, float clearance) {
    // Obstacles do not widen the grid, so whatever part of them lies beyond it has no effect.
    const std::vector<float> vertices = Vertices(walkable);
    if (vertices.empty()) return false;

    rcContext context(false);
    const Owned<rcCompactHeightfield> grid = LayGrid(context, vertices);
    Mark(context, *grid, walkable, RC_WALKABLE_AREA);
    // Obstacles come second so that they win wherever they overlap walkable ground.
    Mark(context, *grid, obstacles, RC_NULL_AREA);
    // Cells no outline covered must be null before the erosion, which measures its distance from
    // null cells.
    std::replace(grid->areas, grid->areas + grid->spanCount, UNMARKED, RC_NULL_AREA);
    // Rounded to whole cells: a clearance of 0.2 takes off one cell, and one below 0.1 takes off
    // none.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(clearance / CELL_SIZE)), *grid));

    const Owned<rcPolyMesh> pieces = CutIntoPieces(context, *grid);
    if (pieces->npolys == 0) return false;
    Load(mesh, *pieces);
    return true;
}
