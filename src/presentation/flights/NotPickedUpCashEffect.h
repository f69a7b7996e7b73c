#pragma once

#include <vector>

#include "foundation/objects/ObjectPool.h"
#include "foundation/objects/Singleton.h"

class Image;
enum class eAsset;

/// One coin, or leaf, on its way from the town to the wallet.
class NotPickedUpCashEffectItem final : public PoolingObj {
public:
    /// `spawnPos` is in screen pixels.
    void Move(eAsset assetType, Vec2 spawnPos);

private:
    void Bind(Binder& bind) override;

    Image* img_icon{};
};

/// Flies the coins of a collected pile to the wallet. It is only for show: the caller credits them.
class NotPickedUpCashEffect final : public Singleton<NotPickedUpCashEffect> {
public:
    /// The power-saving screen turns it off.
    void SetEffectActive(bool on) { _bEffectOn = on; }
    /// The positions are in the world.
    void ShowEffect(eAsset assetType, const std::vector<Vec2>& coins, Vec2 touchPos);

private:
    void Bind(Binder& bind) override;

    ObjectPool<NotPickedUpCashEffectItem> _pool;
    bool _bEffectOn = true;
};
