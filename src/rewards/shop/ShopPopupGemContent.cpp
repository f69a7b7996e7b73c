#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/time/TimeMgr.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/UIPopups.h"

namespace {

constexpr int GEMS = 10;
constexpr int FLYING_GEMS = 5;

AdditionalData& Allowances() {
    return *DataMgr::Instance().Additional;
}

/// The shop's page of gems for an ad, a few times a day. No skip ticket stands in for this ad.
class ShopPopupGemContent final : public Component {
    void Bind(Binder& bind) override {
        BIND(rt_adsGem, btn_adsGem, txt_adsGemRemainingCnt);
        BIND_HANDLER(OnClickAdsGem);
    }

    void OnEnable() override {
        TimeMgr::Instance().UpdateRemainingResetTimePerSec.Add(this, &ShopPopupGemContent::CheckAdsCnt);
        CheckAdsCnt({});
    }

    void OnDisable() override { TimeMgr::Instance().UpdateRemainingResetTimePerSec.RemoveAll(this); }

    void CheckAdsCnt(const std::string& timeToReset) {
        const int left = Allowances().DailyAdsGemRemainingWatchedCnt;
        const std::string count = fmt::format("{} / {}", StrUtil::GetColorStr("red", std::to_string(left)),
                                              AdditionalData::MAX_DAILY_ADS_GEM_WATCHED);
        txt_adsGemRemainingCnt->SetText(left > 0 ? count : timeToReset);
        btn_adsGem->SetInteractable(left > 0);
    }

    void OnClickAdsGem() {
        UIPopups::ShowAdsYesNoPopup(StrUtil::ToI2("WatchAnAdGet@", StrUtil::GetAssetIconValueTxt(eAsset::Gem, GEMS)),
                                    [this] { AdsMgr::Instance().ShowAd([this] { Pay(); }, eAdsList::WatchAdsGem); });
    }

    void Pay() {
        Allowances().OnWatchedAdsGem();
        Util::AddItemShowEffect(eAsset::Gem, GEMS, rt_adsGem->WorldPosition(), FLYING_GEMS);
        CheckAdsCnt({});
    }

    Node* rt_adsGem{};
    Button* btn_adsGem{};
    Text* txt_adsGemRemainingCnt{};
};

}  // namespace

REGISTER_COMPONENT(ShopPopupGemContent);
