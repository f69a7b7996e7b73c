#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// The shop's gem tab: a few gems for an ad, five times a day.
class ShopPopupGemContent final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckAdsCnt();
    void UpdateRemainingResetTime(const std::string& remainingTime);
    void OnClickAdsGem();
    void OnWatchedAds();

    Node* rt_adsGem{};
    Node* _movieIconBalloon{};
    Text* txt_gemCnt{};
    Text* txt_adsGemState{};
    Text* txt_adsGemRemainingCnt{};
};
