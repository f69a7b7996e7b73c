#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

/// The ground that can be walked on, and the shortest ways across it.
class NavMesh {
public:
    using Polygon = std::vector<Vec2>;

    /// Polygons may be concave and may overlap. Paths keep `clearance` from every edge.
    NavMesh(const std::vector<Polygon>& walkable, const std::vector<Polygon>& obstacles, float clearance);

    /// The nearest walkable point; with no ground at all, the point itself.
    Vec2 Snap(Vec2 point) const;

    /// The corners to walk through, never none: the last is as near to `to` as a walker at `from` can get.
    /// With no ground at all the way is straight.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

private:
    struct Spot;

    Spot Locate(Vec2 point) const;
    bool IsInSight(const Spot& from, const Spot& to) const;
    std::vector<Spot> FindCorners(const Spot& start, const Spot& goal) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};
