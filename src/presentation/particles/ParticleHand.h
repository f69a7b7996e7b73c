#pragma once

#include "engine/scene/Node.h"

/// The hand that points at a button: `<include src="screens/parts/particle-hand.xml"/>`.
class ParticleHand final : public Component {
public:
    /// Shows it under `parent`, its finger tip at this world position. Nothing happens when the parent is hidden.
    void SetHandPos(Node& parent, Vec2 pos);

    /// Whether a hand other than the one at `self` points at something now: hints show one at a time.
    static bool IsAnotherShown(const Node& self);
};
