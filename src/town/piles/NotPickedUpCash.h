#pragma once

#include <vector>

#include "foundation/objects/ObjectPool.h"

class Area;
class BigValue;
class NotPickedUpCashObj;
enum class eAsset;

/// Fees that lie on the ground until they are collected. The amount is the record's; the coins only picture it.
class NotPickedUpCash : public Component {
public:
    /// Pays the whole pile into the wallet.
    virtual void OnClickCash() = 0;

    /// Oldest first.
    std::vector<NotPickedUpCashObj*> Coins() const;
    int CoinCount() const { return _coins.CountActive(); }

protected:
    /// A coin is added only while the pile shows no more than `coinLimit`.
    explicit NotPickedUpCash(int coinLimit) : _coinLimit(coinLimit) {}

    void Bind(Binder& bind) override;
    void ThrowCoin(Vec2 startPos);
    /// Lays one coin for each `fee` in `amount`, and at most `most`.
    void LayCoins(const BigValue& amount, const BigValue& fee, int most);
    /// The coins fly to the wallet, and the amount rises from `textOffset` above the pile.
    void ShowPayOut(eAsset asset, const BigValue& amount, Vec2 textOffset);

private:
    /// Null when the pile is full.
    NotPickedUpCashObj* CreateObj();

    int _coinLimit;
    Area* _area{};
    ObjectPool<NotPickedUpCashObj> _coins;
};
