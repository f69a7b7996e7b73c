/*
 * Gathers outlines by owner and builds a single mesh from them on demand; a change drops the mesh
 * and raises the revision, by which a Route notices that its path is out of date.
 */
#include "engine/navigation/Navigation.h"

namespace {

constexpr float CLEARANCE = 0.2f;

}  // namespace

void Navigation::Add(const void* owner, eArea kind, NavMesh::Polygon outline) {
    _areas.push_back({owner, kind, std::move(outline)});
    Invalidate();
}

void Navigation::Remove(const void* owner) {
    if (std::erase_if(_areas, [owner](const Area& area) { return area.Owner == owner; }) > 0) Invalidate();
}

// The reference holds only until the next change, which destroys the mesh.
const NavMesh& Navigation::Mesh() {
    if (_mesh) return *_mesh;
    std::vector<NavMesh::Polygon> walkable;
    std::vector<NavMesh::Polygon> obstacles;
    for (const Area& area : _areas) (area.Kind == eArea::Walkable ? walkable : obstacles).push_back(area.Outline);
    return _mesh.emplace(walkable, obstacles, CLEARANCE);
}

void Navigation::Invalidate() {
    _mesh.reset();
    ++_revision;
}
