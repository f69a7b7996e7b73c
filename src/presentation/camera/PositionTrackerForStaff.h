#pragma once

#include "engine/scene/Node.h"

class CameraView;

/// Keeps the CameraView of its node on a member of staff, until it is hidden.
class PositionTrackerForStaff final : public Component {
public:
    void SetTarget(Node& target) { trs_target = &target; }

private:
    void Bind(Binder& bind) override;
    void LateUpdate() override;
    void OnDisable() override { trs_target = nullptr; }

    CameraView* _view{};
    Handle<Node> trs_target;
};
