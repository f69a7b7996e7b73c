/*
 * Turns the ad network's events into a cycle: load, show, pay out, load again. Init subscribes
 * before the first load, so that its result is heard. ShowAd stores the reward, the network's
 * reward event runs it after a delay, and the hidden or failed-to-display event loads the next ad.
 * A failed load starts a timer that tries again.
 */
#include "presentation/ads/AdsMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "foundation/analytics/FBAnalytics.h"
#include "foundation/text/StrUtil.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "platform/ads/AdNetwork.h"
#include "presentation/messages/UIMessages.h"

REGISTER_COMPONENT(AdsMgr);

namespace {

constexpr int QUICK_RETRIES = 5;
constexpr float QUICK_RETRY_LEAST = 4;
constexpr float QUICK_RETRY_MOST = 6;
constexpr float SLOW_RETRY = 30;

}  // namespace

void AdsMgr::Init() {
    AdNetwork& network = AdNetwork::Instance();
    network.OnLoaded.Add(this, &AdsMgr::OnRewardedAdLoadedEvent);
    network.OnLoadFailed.Add(this, &AdsMgr::OnRewardedAdLoadFailedEvent);
    network.OnFailedToDisplay.Add(this, &AdsMgr::LoadRewardedAd);
    network.OnHidden.Add(this, &AdsMgr::LoadRewardedAd);
    network.OnReceivedReward.Add(this, &AdsMgr::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

bool AdsMgr::IsLoadingComplete() const {
    return AdNetwork::Instance().IsReady(_adUnitId);
}

BigValue AdsMgr::CalculateCashToAdsBuff(const BigValue& cash) {
    // The effect counts as a percentage: 20 turns 100 cash into 100 * (1 + 0.2) = 120.
    return cash * (1 + DataMgr::Instance().Additional->TownAbility.GetEffect(eTownAbility::IncAdsReward, 0) * 0.01);
}

void AdsMgr::LoadRewardedAd() {
    AdNetwork::Instance().Load(_adUnitId);
}

void AdsMgr::ShowAd(Action rewardEvent, eAdsList type) {
    // With no ad ready the reward is dropped, not queued. The tap resets the failure count and
    // replaces a waiting retry with a load at once.
    if (!IsLoadingComplete()) {
        UIMessages::ShowDefaultMessage(StrUtil::ToI2("AdsDes1"));
        _loadFailedCnt = 0;
        _retry.Stop();
        LoadRewardedAd();
        return;
    }
    _rewardEvent = std::move(rewardEvent);
    AdNetwork::Instance().Show(_adUnitId);
    FBAnalytics::Send("Ads_Android_" + EnumName(type));
    FBAnalytics::Send("Ads_Android_ShowAd");
}

void AdsMgr::OnRewardedAdLoadedEvent() {
    _loadFailedCnt = 0;
    OnAdsLoadComplete.Raise();
}

void AdsMgr::OnRewardedAdLoadFailedEvent(const std::string& unitId) {
    Log::Debug("Ads Loaded Fail : {} : {}", _loadFailedCnt, unitId);
    // Failures one to five raise the count from 0 to 5 and wait 4 to 6 seconds each. The sixth and
    // later ones wait 30, until a load succeeds or ShowAd resets the count.
    const bool quick = _loadFailedCnt < QUICK_RETRIES;
    if (quick) ++_loadFailedCnt;
    _retry =
        After(quick ? Random::Range(QUICK_RETRY_LEAST, QUICK_RETRY_MOST) : SLOW_RETRY, [this] { LoadRewardedAd(); });
}

void AdsMgr::OnRewardedAdReceivedRewardEvent() {
    After(REWARD_DELAY, [this] { ReceiveReward(); });
}

void AdsMgr::ReceiveReward() {
    if (!_rewardEvent) return;
    Invoke(_rewardEvent);
    DataMgr::Instance().LocalSave();
}
