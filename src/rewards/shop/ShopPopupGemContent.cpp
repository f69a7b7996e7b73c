/*
 * Offers a fixed gem reward for watching an ad, for as long as the day's views last. The remaining
 * views in the saved data decide everything: while some are left the tab shows their count, and
 * afterwards the same text field carries the countdown to the daily reset. A click leads through a
 * confirmation popup to the ad, and the ad's callback records the view, gives the gems and
 * refreshes the tab.
 */
#include "rewards/shop/ShopPopupGemContent.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(ShopPopupGemContent);

namespace {

constexpr int ADS_GEM_CNT = 10;

int ViewsLeft() {
    return DataMgr::Instance().Additional->DailyAdsGemRemainingWatchedCnt;
}

std::string RewardText() {
    return StrUtil::GetIconText(eIconTxt::Gem) + std::to_string(ADS_GEM_CNT);
}

}  // namespace

void ShopPopupGemContent::Bind(Binder& bind) {
    BIND(rt_adsGem, _movieIconBalloon, txt_gemCnt, txt_adsGemState, txt_adsGemRemainingCnt);
    BIND_HANDLER(OnClickAdsGem);
    txt_gemCnt->SetText(RewardText());
}

void ShopPopupGemContent::OnEnable() {
    _movieIconBalloon->Scale = Vec2{1};
    CheckAdsCnt();
    // The tick drives the countdown, and the reset event brings the views back on screen while the
    // tab stays open. Both are removed in OnDisable, so each enable adds them just once.
    TimeMgr::Instance().UpdateRemainingResetTimePerSec.Add(this, &ShopPopupGemContent::UpdateRemainingResetTime);
    TimeMgr::Instance().OnDailyReset.Add(this, &ShopPopupGemContent::CheckAdsCnt);
}

void ShopPopupGemContent::OnDisable() {
    TimeMgr::Instance().UpdateRemainingResetTimePerSec.RemoveAll(this);
    TimeMgr::Instance().OnDailyReset.RemoveAll(this);
}

// With 3 views left the text reads 3, in red, over the daily maximum. With none it is cleared, and
// the next tick of UpdateRemainingResetTime fills it with the time.
void ShopPopupGemContent::CheckAdsCnt() {
    const bool anyLeft = ViewsLeft() > 0;
    const std::string count = fmt::format("{} / {}", StrUtil::GetColorStr("red", std::to_string(ViewsLeft())),
                                          AdditionalData::MAX_DAILY_ADS_GEM_WATCHED);
    _movieIconBalloon->SetActive(anyLeft);
    txt_adsGemState->SetText(anyLeft ? StrUtil::ToI2("ShopLeftToday") : StrUtil::ToI2("ShopRestockIn"));
    txt_adsGemRemainingCnt->SetText(anyLeft ? count : "");
}

void ShopPopupGemContent::UpdateRemainingResetTime(const std::string& remainingTime) {
    // While views are left this field holds their count, so the tick must not overwrite it.
    if (ViewsLeft() <= 0) txt_adsGemRemainingCnt->SetText(remainingTime);
}

void ShopPopupGemContent::OnClickAdsGem() {
    if (ViewsLeft() <= 0) return;
    // A skip ticket is no good here.
    UIPopups::ShowAdsYesNoPopup(StrUtil::ToI2("WatchAnAdGet@", RewardText()), [this] {
        AdsMgr::Instance().ShowAd([this] { OnWatchedAds(); }, eAdsList::WatchAdsGem);
    });
}

void ShopPopupGemContent::OnWatchedAds() {
    // The view is recorded before CheckAdsCnt runs below, since that call reads the remaining
    // count afresh from the saved data.
    DataMgr::Instance().Additional->OnWatchedAdsGem();
    // The gems given, then the icons that fly: two counts that differ on purpose.
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    Util::AddItemShowEffect(eAsset::Gem, ADS_GEM_CNT, rt_adsGem->WorldPosition(), WealthData::REWARD_ICON_CNT);
    CheckAdsCnt();
}
