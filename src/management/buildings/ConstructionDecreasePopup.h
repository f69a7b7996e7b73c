/*
 * Declares the popup through which a running construction is shortened or finished.
 */
#pragma once

#include "presentation/popups/Popup.h"

class BtnShowAds;
class Button;
class SiteData;
class Text;

/// Shortens a running construction by watching ads, or ends it for gems.
class ConstructionDecreasePopup final : public Popup {
public:
    // Has to be called on each showing, because hiding the popup drops its subscription to the
    // tick.
    void Init(SiteData& siteData);

private:
    void Bind(Binder& bind) override;
    void OnHidden() override;
    void SetAdsCntText();
    void CheckTime();
    int GemCost() const;
    bool IsRunning() const;
    void OnClickAds();
    void OnAdWatched();
    void OnClickGem();

    Text* txt_remainingTime{};
    Text* txt_adsRemainingCnt{};
    Text* txt_gemCost{};
    Node* _ads{};
    Node* _txtConstructionIsInProgress{};
    BtnShowAds* _btnShowAds{};
    Button* btn_gem{};
    // Not owned; null until Init, and the other methods use it unchecked.
    SiteData* _siteData{};
};
