#pragma once

#include "engine/core/Action.h"
#include "foundation/objects/ObjectPool.h"

class Image;
enum class eAsset;

/// One coin of a reward flight.
class GoUpWealthObj final : public PoolingObj {
public:
    /// Flies a curve of its own from near `startPos` to `target`, and says how many seconds that will take.
    float PlayAnim(eAsset wealthType, Vec2 startPos, Vec2 target, Action arrive);

private:
    void Bind(Binder& bind) override;
    void OnDisable() override;

    Image* img_icon{};
};
