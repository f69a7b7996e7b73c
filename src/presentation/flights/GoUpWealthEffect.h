#pragma once

#include <list>

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/objects/ObjectPool.h"
#include "foundation/objects/Singleton.h"

class GoUpWealthObj;
enum class eAsset;

/// Flies a reward to its counter, where each coin credits its share. Positions are in screen pixels.
class GoUpWealthEffect final : public Singleton<GoUpWealthEffect> {
public:
    /// While off, a reward is credited at once.
    bool IsEffectOn = true;
    /// The tout button listens.
    Event<> OnToutEnergyLanded;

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

private:
    struct Flight {
        eAsset Kind;
        BigValue Share;
        /// What has not been credited yet. The last coin to land brings all of it.
        BigValue Owed;
        int CoinsLeft;
        Action Finish;
    };
    using FlightRef = std::list<Flight>::iterator;

    void Bind(Binder& bind) override;
    void Give(eAsset kind, int cnt, Vec2 startPos, const BigValue& total, Action finish = {});
    Routine Launch(FlightRef flight, Vec2 startPos);
    void Land(FlightRef flight);
    /// Credits all that is still in the air, and saves. The coins fly on, empty.
    void Settle();
    void Credit(eAsset kind, const BigValue& amount) const;

    ObjectPool<GoUpWealthObj> _pool;
    std::list<Flight> _flights;
};

namespace Util {

/// Grants a reward with its show: a flight for a currency, else the item's icon. Cash and leaves count in average fees.
void AddItemShowEffect(eAsset rewardType, long long rewardCnt, Vec2 wealthEffectStartPos, int wealthEffectCnt);
Vec2 ScreenMiddle();

}  // namespace Util
