#pragma once

#include "foundation/objects/ObjectPool.h"

/// A widget on the screen that stays over a point of the town, and grows a little as the camera closes in.
class OverheadWidget : public PoolingObj {
protected:
    /// Reads `min-scale` and `max-scale`.
    void Bind(Binder& bind) override;
    void Follow(const Node& anchor);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void SetScaleToOrthographicSize();

    const Node* trs_balloonPos{};
    float _minScale = 1;
    float _maxScale = 1;
};
