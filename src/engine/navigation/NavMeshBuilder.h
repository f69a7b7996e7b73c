#pragma once

#include "engine/navigation/NavMesh.h"

/// Cuts the ground into convex pieces and hands them to `mesh`; false when no ground is left.
/// The mesh lies in its x,z plane, with our y as its z.
bool BuildNavMesh(dtNavMesh& mesh, const std::vector<NavMesh::Polygon>& walkable,
                  const std::vector<NavMesh::Polygon>& obstacles, float clearance);
