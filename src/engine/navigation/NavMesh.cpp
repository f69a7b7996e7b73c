#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/NavMeshBuilder.h"

namespace {

constexpr int SEARCH_NODES = 4096;
constexpr int LONGEST_PATH = 512;
constexpr float FIRST_SNAP_REACH = 1;
constexpr float LAST_SNAP_REACH = 1e6f;

const dtQueryFilter ANYWHERE;

}  // namespace

/// A point of the mesh, in the mesh's own axes, with the piece it lies on.
struct NavMesh::Spot {
    dtPolyRef Piece{};
    glm::vec3 Position{};

    Vec2 Flat() const { return {Position.x, Position.z}; }
};

NavMesh::NavMesh(const std::vector<Polygon>& walkable, const std::vector<Polygon>& obstacles, float clearance)
    : _mesh(dtAllocNavMesh(), dtFreeNavMesh), _query(nullptr, dtFreeNavMeshQuery) {
    if (!BuildNavMesh(*_mesh, walkable, obstacles, clearance)) return;
    _query.reset(dtAllocNavMeshQuery());
    _query->init(_mesh.get(), SEARCH_NODES);
}

Vec2 NavMesh::Snap(Vec2 point) const {
    return Locate(point).Flat();
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
    const Spot start = Locate(from);
    const Spot goal = Locate(to);
    if (!start.Piece || !goal.Piece) return {to};

    // The search goes by the middles of edges and may bend needlessly, so skip to the last corner in sight.
    const std::vector<Spot> corners = FindCorners(start, goal);
    std::vector<Vec2> path{start.Flat()};
    for (std::size_t here = 0; here + 1 < corners.size();) {
        std::size_t next = corners.size() - 1;
        while (next > here + 1 && !IsInSight(corners[here], corners[next])) --next;
        path.push_back(corners[next].Flat());
        here = next;
    }
    return path;
}

NavMesh::Spot NavMesh::Locate(Vec2 point) const {
    const glm::vec3 wanted(point.x, 0, point.y);
    Spot spot{0, wanted};
    // A find beyond the reach may hide a nearer piece just outside the searched square.
    for (float reach = FIRST_SNAP_REACH; _query && reach < LAST_SNAP_REACH; reach *= 4) {
        const glm::vec3 extents(reach);
        _query->findNearestPoly(&wanted.x, &extents.x, &ANYWHERE, &spot.Piece, &spot.Position.x);
        const Vec2 offset = spot.Flat() - point;
        if (spot.Piece && offset.x * offset.x + offset.y * offset.y <= reach * reach) break;
    }
    return spot;
}

bool NavMesh::IsInSight(const Spot& from, const Spot& to) const {
    dtRaycastHit hit{};
    const dtStatus status = _query->raycast(from.Piece, &from.Position.x, &to.Position.x, &ANYWHERE, 0, &hit);
    return dtStatusSucceed(status) && hit.t >= 1;
}

std::vector<NavMesh::Spot> NavMesh::FindCorners(const Spot& start, const Spot& goal) const {
    std::array<dtPolyRef, LONGEST_PATH> pieces{};
    int pieceCount = 0;
    _query->findPath(start.Piece, goal.Piece, &start.Position.x, &goal.Position.x, &ANYWHERE, pieces.data(),
                     &pieceCount, LONGEST_PATH);
    if (pieceCount == 0) return {start};

    // A goal that is cut off is moved into the last piece by the string pulling.
    std::array<glm::vec3, LONGEST_PATH> positions{};
    std::array<dtPolyRef, LONGEST_PATH> entered{};
    int cornerCount = 0;
    _query->findStraightPath(&start.Position.x, &goal.Position.x, pieces.data(), pieceCount, &positions[0].x, nullptr,
                             entered.data(), &cornerCount, LONGEST_PATH);
    std::vector<Spot> corners;
    corners.reserve(static_cast<std::size_t>(cornerCount));
    for (std::size_t i = 0; i < static_cast<std::size_t>(cornerCount); ++i)
        corners.push_back({entered[i], positions[i]});
    return corners;
}
