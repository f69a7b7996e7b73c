#pragma once

#include <optional>

#include "engine/scene/Node.h"

/// Asks for a tap: the node bobs up 10 while squashing to 0.9 high, in 0.5 s, back and forth from where it stands.
class Hop final : public Component {
public:
    static void Start(Node& node, Vec2 from);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Where it stood when it was first shown.
    std::optional<Vec2> _startPos;
};
