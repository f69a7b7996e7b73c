#pragma once

#include <optional>
#include <vector>

#include "engine/core/Services.h"
#include "engine/navigation/NavMesh.h"

/// The areas now in force and the mesh made of them, which is rebuilt when next asked for after a change.
class Navigation final : public Service<Navigation> {
public:
    enum class eArea { Walkable, Obstacle };

    /// The outline is in world units. It stays until its owner removes it.
    void Add(const void* owner, eArea kind, NavMesh::Polygon outline);
    void Remove(const void* owner);

    const NavMesh& Mesh();
    /// Differs after every change of the areas.
    int Revision() const { return _revision; }

private:
    struct Area {
        const void* Owner;
        eArea Kind;
        NavMesh::Polygon Outline;
    };

    void Invalidate();

    std::vector<Area> _areas;
    std::optional<NavMesh> _mesh;
    int _revision = 0;
};
