#pragma once

#include "foundation/objects/ObjectPool.h"

/// One coin, or leaf, of a pile.
class NotPickedUpCashObj final : public PoolingObj {
public:
    /// Falls from a point of the world to where it now lies.
    void FallFrom(Vec2 startPos);

private:
    void OnDisable() override;
};
