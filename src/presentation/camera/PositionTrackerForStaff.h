#pragma once

#include "engine/scene/Node.h"

/// Keeps the CameraView of its node on a member of staff, until it is hidden.
class PositionTrackerForStaff final : public Component {
public:
    void SetTarget(Node& target) { trs_target = &target; }

private:
    void LateUpdate() override;
    void OnDisable() override { trs_target = nullptr; }

    Handle<Node> trs_target;
};
