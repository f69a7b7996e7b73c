/*
 * Switches a button between waiting for an ad and being usable. UpdateVariableUI picks the state
 * from the ticket count and AdsMgr, on enable and when the ticket event fires. With neither a
 * ticket nor an ad, it waits for the load event, which leads to OnUsableAds. OnClick goes by the
 * ticket flag set there.
 */
#include "presentation/ads/BtnShowAds.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/ads/AdsMgr.h"

REGISTER_COMPONENT(BtnShowAds);

void BtnShowAds::Bind(Binder& bind) {
    bind.ByClass(_btn);
    BIND(_adsLoading, _loadComplete, img_movieIcon, txt_remainingTicket);
}

void BtnShowAds::OnCreate() {
    _btn->SetInteractable(false);
}

void BtnShowAds::OnEnable() {
    UpdateVariableUI();
    DataMgr::Instance().Wealth->OnUpdateAdsSkipTicket.Add(this, &BtnShowAds::UpdateVariableUI);
}

void BtnShowAds::OnDisable() {
    // The wait for a load may still be pending here, since otherwise it is OnUsableAds that
    // removes it.
    AdsMgr::Instance().OnAdsLoadComplete.RemoveAll(this);
    DataMgr::Instance().Wealth->OnUpdateAdsSkipTicket.RemoveAll(this);
}

void BtnShowAds::UpdateVariableUI() {
    const unsigned tickets = DataMgr::Instance().Wealth->AdsSkipTicket;
    _bwillUseTicket = tickets > 0;
    img_movieIcon->SetSprite(_bwillUseTicket ? "assets/AdsSkipTicket" : "hud/ad");
    txt_remainingTicket->SetText(_bwillUseTicket ? std::to_string(tickets) : "");
    if (_bwillUseTicket || AdsMgr::Instance().IsLoadingComplete()) return OnUsableAds();
    _adsLoading->SetActive(true);
    _loadComplete->SetActive(false);
    AdsMgr::Instance().OnAdsLoadComplete.AddOnce(this, &BtnShowAds::OnUsableAds);
}

void BtnShowAds::OnUsableAds() {
    _adsLoading->SetActive(false);
    _loadComplete->SetActive(true);
    _btn->SetInteractable(true);
    AdsMgr::Instance().OnAdsLoadComplete.RemoveAll(this);
}

void BtnShowAds::OnClick(eAdsList adsType, Action action) const {
    // Without a ticket the action waits for the ad's reward. With one, a ticket is spent and the
    // action runs at once, past AdsMgr.
    if (!_bwillUseTicket) return AdsMgr::Instance().ShowAd(std::move(action), adsType);
    DataMgr::Instance().Wealth->ConsumeItem(eAsset::AdsSkipTicket, 1);
    Invoke(std::move(action));
}
