#pragma once

#include "foundation/objects/Singleton.h"

/// Fits the town camera to the shape of the screen, also when the window is resized.
class ResolutionMgr final : public Singleton<ResolutionMgr> {
public:
    static constexpr Vec2 ProjectSize{2360, 1080};

    /// The narrower of the design's and the screen's aspect over the wider.
    float RATIO = 1;
    float CameraRatio = 1;

    void Init();

private:
    void Update() override;

    Vec2 _screen{0};
};
