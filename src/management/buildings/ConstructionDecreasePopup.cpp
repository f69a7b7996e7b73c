/*
 * Lets the player shorten one site's construction with ads or finish it for gems. Init binds the
 * site and subscribes CheckTime to the per-second tick, which refreshes the time and gem price and
 * closes the popup once construction is over. Both ways of shortening change SiteData and then
 * call CheckTime, so the display and the closing follow a single path.
 */
#include "management/buildings/ConstructionDecreasePopup.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "foundation/time/TimeSpan.h"
#include "model/ads/AdsList.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/wealth/WealthData.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/widgets/PriceTag.h"
#include "town/construction/SiteConstruction.h"
#include "town/construction/SiteConstructionParent.h"

REGISTER_COMPONENT(ConstructionDecreasePopup);

namespace {

constexpr int SECONDS_PER_GEM = 60;
constexpr int MINUTES_PER_AD = 30;

}  // namespace

void UIPopups::ShowConstructionDecreasePopup(SiteData& site) {
    Show<ConstructionDecreasePopup>([&site](ConstructionDecreasePopup& popup) { popup.Init(site); });
}

void ConstructionDecreasePopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(txt_remainingTime, txt_adsRemainingCnt, txt_gemCost, _ads, _txtConstructionIsInProgress, _btnShowAds, btn_gem);
    BIND_HANDLER(OnClickAds);
    BIND_HANDLER(OnClickGem);
}

void ConstructionDecreasePopup::Init(SiteData& siteData) {
    // Must come first: the two refreshes below, and each tick, read the site through this pointer.
    _siteData = &siteData;
    TimeMgr::Instance().DecreaseTimePerSec.AddOnce(this, &ConstructionDecreasePopup::CheckTime);
    SetAdsCntText();
    CheckTime();
}

// Ends the ticks, so a hidden popup no longer refreshes or tries to close itself.
void ConstructionDecreasePopup::OnHidden() {
    Popup::OnHidden();
    TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this);
}

void ConstructionDecreasePopup::SetAdsCntText() {
    const int used = _siteData->ConstructionDecreaseAdsCnt();
    // At the limit the ad offer gives way to the text that construction is in progress; the gem
    // button is not affected.
    const bool offered = used < SiteData::MAX_DECREASE_ADS_CNT;
    txt_adsRemainingCnt->SetText(fmt::format("{} / {}", used, SiteData::MAX_DECREASE_ADS_CNT));
    _ads->SetActive(offered);
    _txtConstructionIsInProgress->SetActive(!offered);
}

int ConstructionDecreasePopup::GemCost() const {
    // Whole minutes plus one, so even the last seconds cost a gem: 59 s gives 0 + 1 = 1, 60 s
    // gives 2 and 150 s gives 3. The price falls as time runs.
    return _siteData->RemainingConstructionTime() / SECONDS_PER_GEM + 1;
}

bool ConstructionDecreasePopup::IsRunning() const {
    // Both are required: the site may still be marked as under construction when its time has
    // reached zero.
    return _siteData->IsBeingConstruction() && _siteData->RemainingConstructionTime() > 0;
}

void ConstructionDecreasePopup::CheckTime() {
    if (!IsRunning()) {
        CloseSelf();
        SiteConstruction& board = *SiteConstructionParent::Instance()._constructions[_siteData->SiteIdx];
        // The site's board in the town is told to check as well, but only while it is showing.
        if (board.IsActive()) board.CheckRemainingTime();
        return;
    }
    txt_remainingTime->SetText(SiteConstruction::RemainingTimeText(*_siteData));
    txt_gemCost->SetText(fmt::format("{} {}", StrUtil::GetIconText(eIconTxt::Gem), GemCost()));
    PriceTag::ShowAffordable(*btn_gem, DataMgr::Instance().Wealth->IsEnoughGem(GemCost()));
}

void ConstructionDecreasePopup::OnClickAds() {
    _btnShowAds->OnClick(eAdsList::ConstructionTimeDecrease, [this] { OnAdWatched(); });
}

void ConstructionDecreasePopup::OnAdWatched() {
    // The time may have run out during the ad.
    if (!IsRunning()) return;
    // Takes 30 minutes off; if less was left, the CheckTime below finds nothing running and closes
    // the popup.
    _siteData->DecreaseTime(TimeSpan::FromMinutes(MINUTES_PER_AD));
    SetAdsCntText();
    CheckTime();
}

void ConstructionDecreasePopup::OnClickGem() {
    // The time may have run out since the last tick, and GemCost would still ask for one gem at
    // zero seconds.
    if (!IsRunning()) return;
    if (!DataMgr::Instance().Wealth->IsEnoughGem(GemCost())) {
        UIPopups::ShowDontHaveEnoughGemPopup(GemCost());
        return;
    }
    // Pay before shortening: GemCost is computed from the remaining time, so after the next line
    // it would be down to 1.
    DataMgr::Instance().Wealth->SubtractGem(GemCost());
    _siteData->DecreaseTime(TimeSpan::FromSeconds(_siteData->RemainingConstructionTime()));
    CheckTime();
}
