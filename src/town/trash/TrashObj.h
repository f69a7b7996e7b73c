#pragma once

#include "foundation/objects/ObjectPool.h"

class Collider;
class Image;
class TrashRewardObj;
struct Sprite;

/// A piece of litter.
class TrashObj final : public PoolingObj {
public:
    void Init(int areaIdx, const Sprite* sprite);
    /// Picks it up, and returns the reward that it leaves, if any. One that is already taken gives nothing.
    TrashRewardObj* OnSense(bool bClick);
    bool IsTaken() const;

private:
    void Bind(Binder& bind) override;
    void Vanish(bool bClick);

    Collider* _col{};
    Image* _sr{};
    int _areaIdx = 0;
};
