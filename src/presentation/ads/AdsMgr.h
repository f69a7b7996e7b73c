#pragma once

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/objects/Singleton.h"
#include "model/ads/AdsList.h"

/// Keeps one rewarded ad loaded, and runs an offer's reward once its ad has been watched.
class AdsMgr final : public Singleton<AdsMgr> {
public:
    /// From the network's word to the reward.
    static constexpr float REWARD_DELAY = 0.2f;

    Event<> OnAdsLoadComplete;

    void Init();
    bool IsLoadingComplete() const;
    void ShowAd(Action rewardEvent, eAdsList type);
    /// Raised by the town ability for ad rewards.
    static BigValue CalculateCashToAdsBuff(const BigValue& cash);

private:
    void LoadRewardedAd();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent(const std::string& unitId);
    void OnRewardedAdReceivedRewardEvent();
    void ReceiveReward();

    /// This build's rewarded-ad unit, as the ad network names it.
    const std::string _adUnitId = "5c1e0b7a93d24f68";
    Action _rewardEvent;
    int _loadFailedCnt = 0;
    TaskHandle _retry;
};
