#pragma once

#include "foundation/amounts/BigValue.h"
#include "presentation/popups/Popup.h"

class BtnShowAds;
class Image;
class Text;

/// Empties a tip jar that is at least half full, with a bonus.
class GetSavedTipCashPopup final : public Popup {
private:
    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnClickGetReward();
    void OnClickShowAds();
    void PayOut(const BigValue& amount, int coins);

    Image* img_jar{};
    Text* txt_savedCash{};
    Text* txt_reward{};
    Text* txt_adsReward{};
    BtnShowAds* _btnShowAds{};
    BigValue _reward;
    BigValue _adsReward;
};
