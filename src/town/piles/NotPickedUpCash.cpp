/*
 * Manages the pooled coins that picture a pile: they are laid or thrown to random points of the
 * area, and all released at the payout. No amount is kept here; subclasses pass it in and settle
 * the record themselves.
 */
#include "town/piles/NotPickedUpCash.h"

#include "engine/scene/Binder.h"
#include "foundation/amounts/BigValue.h"
#include "presentation/flights/NotPickedUpCashEffect.h"
#include "presentation/sound/SoundMgr.h"
#include "town/piles/NotPickedUpCashObj.h"
#include "town/root/Area.h"
#include "town/root/UIWorld.h"
#include "town/widgets/UIGetCashTextPool.h"

void NotPickedUpCash::Bind(Binder& bind) {
    Prefab* coinPrefab{};
    bind.ByClass(coinPrefab);
    bind.ByClass(_area);
    _coins.Init(*coinPrefab, GetNode());
}

std::vector<NotPickedUpCashObj*> NotPickedUpCash::Coins() const {
    return _coins.Active();
}

NotPickedUpCashObj* NotPickedUpCash::CreateObj() {
    // Tested before the coin is added, so a limit of 10 allows 11 coins.
    if (CoinCount() > _coinLimit) return nullptr;
    NotPickedUpCashObj& coin = _coins.Get();
    coin.GetNode().SetWorldPosition(_area->RandomPoint());
    return &coin;
}

void NotPickedUpCash::ThrowCoin(Vec2 startPos) {
    if (NotPickedUpCashObj* coin = CreateObj()) coin->FallFrom(startPos);
}

void NotPickedUpCash::LayCoins(const BigValue& amount, const BigValue& fee, int most) {
    if (fee <= 0) return;
    // A remainder earns a coin too: 25 at a fee of 10 passes at 0, 10 and 20, which makes three.
    for (int laid = 0; laid < most && fee * laid < amount; ++laid) CreateObj();
}

void NotPickedUpCash::ShowPayOut(eAsset asset, const BigValue& amount, Vec2 textOffset) {
    const Vec2 pos = GetNode().WorldPosition();
    std::vector<Vec2> coinPositions;
    for (const NotPickedUpCashObj* coin : Coins()) coinPositions.push_back(coin->GetNode().WorldPosition());
    // The positions are gathered first, because Coins() lists active coins only.
    _coins.ReleaseAll();

    SoundMgr::Instance().PlaySFX(eSFX::GoUpCoin);
    NotPickedUpCashEffect::Instance().ShowEffect(asset, coinPositions, pos);
    UIWorld::Instance()._getCashTextPool->ShowText(asset, pos + textOffset, amount);
}
