#pragma once

#include <list>
#include <map>

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/objects/ObjectPool.h"
#include "foundation/objects/Singleton.h"

class GoUpWealthObj;
enum class eAsset;

/// Flies a reward to its counter. The reward is credited and saved before the first coin leaves, so that a kill in
/// mid-flight loses nothing; the coins only bring the counters up to the wallet as they land. Positions are in screen
/// pixels.
class GoUpWealthEffect final : public Singleton<GoUpWealthEffect> {
    struct Flight;
    using FlightRef = std::list<Flight>::iterator;

public:
    /// The shows, coins and item icons, of rewards credited already, which wait for `Release`.
    class Held {
    public:
        bool IsEmpty() const { return _flights.empty() && _shows.empty(); }

    private:
        friend GoUpWealthEffect;
        std::vector<std::pair<FlightRef, Vec2>> _flights;
        std::vector<Action> _shows;
    };

    /// While off, no coins fly.
    bool IsEffectOn = true;
    /// The tout button listens.
    Event<> OnToutEnergyLanded;
    /// The town rank listens, for honor.
    Event<> OnHonorLanded;

    void Init();
    void SetEffectActive(bool on) { IsEffectOn = on; }
    void ShowEffectToCash(int cnt, Vec2 startPos, const BigValue& totalReward);
    void ShowEffectToLeaf(int cnt, Vec2 startPos, const BigValue& totalReward);
    /// So many times the average site fee, or stall fee.
    void ShowEffectToCashCoef(int cnt, Vec2 startPos, const BigValue& cashCnt);
    void ShowEffectToLeafCoef(int cnt, Vec2 startPos, const BigValue& leafCnt);
    void ShowEffect(eAsset wealthType, unsigned rewardCnt, int objCnt, Vec2 startPos);
    void ShowEffectToHonor(int cnt, Vec2 startPos, const BigValue& totalReward, Action effectFinishEvent = {});
    /// These fly even while the effect is off.
    void ShowEffectToToutEnergy(int cnt, Vec2 startPos);
    static Vec2 GetWealthPos(eAsset wealthType);
    /// What of this kind is in the wallet already but still in the air: a counter shows the wallet less this.
    BigValue InFlight(eAsset kind) const;
    /// Whatever `give` grants is credited and saved now, but its show waits in `held`: until it is released, the
    /// counters leave it out.
    void Hold(Held& held, const Action& give);
    /// Coins of one kind from one place fly as one flight, as one grant of their sum would.
    void Release(Held& held);
    /// Runs a reward's show now, or holds it.
    void Show(Action show);

private:
    struct Flight {
        eAsset Kind;
        BigValue Share;
        /// What the counter has yet to show. The last coin to land brings all of it.
        BigValue Owed;
        int CoinsLeft;
        Action Finish;
    };

    void Bind(Binder& bind) override;
    void Give(eAsset kind, int cnt, Vec2 startPos, const BigValue& total, Action finish = {});
    Routine Launch(FlightRef flight, Vec2 startPos);
    void Land(FlightRef flight);
    /// Brings the kind's counter up to what has landed.
    void ShowCounter(eAsset kind);
    /// Credits the whole reward and saves the town. Returns what the holding rose by, which a cap may make less.
    static BigValue Credit(eAsset kind, const BigValue& amount);
    /// What the player holds of a kind that flies.
    static BigValue Holding(eAsset kind);
    static BigValue ShareOf(eAsset kind, const BigValue& total, int cnt);
    void OnWalletChanged(eAsset kind);

    ObjectPool<GoUpWealthObj> _pool;
    std::list<Flight> _flights;
    Held* _held{};
    /// The wallet as last seen, to tell a spending from a credit.
    std::map<eAsset, BigValue> _holdings;
};

namespace Util {

/// Grants a reward with its show: a flight for a currency, else the item's icon. Cash and leaves count in average fees.
void AddItemShowEffect(eAsset rewardType, long long rewardCnt, Vec2 wealthEffectStartPos, int wealthEffectCnt);
Vec2 ScreenMiddle();

}  // namespace Util
