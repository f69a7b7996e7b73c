#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Ground to walk on while its node is active: `<NavArea points="0 0, 4 0, 4 2"/>`, in the node's space.
/// Two points are opposite corners of a rectangle. With `obstacle="true"` it is ground to walk round.
class NavArea final : public Component {
public:
    NavArea() = default;
    NavArea(const NavArea&) = delete;
    NavArea& operator=(const NavArea&) = delete;
    ~NavArea() override;

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override { Withdraw(); }
    void Withdraw();

    std::vector<Vec2> _points;
    bool _bObstacle = false;
};
