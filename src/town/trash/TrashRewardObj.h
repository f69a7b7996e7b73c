#pragma once

#include "foundation/objects/ObjectPool.h"

class Image;
enum class eAsset;

/// The coin, or the honor, that lay under a piece of litter.
class TrashRewardObj final : public PoolingObj {
public:
    /// It stays hidden until Reveal. A cash reward counts in average fees.
    void Init(eAsset rewardType, int reward);
    void Reveal();
    /// Collects it.
    void OnSense(bool bClick);

private:
    void Bind(Binder& bind) override;
    void PayHonor();
    void PayCash();

    Image* sr_icon{};
    eAsset _rewardType{};
    int _reward = 0;
};
