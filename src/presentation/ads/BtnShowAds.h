#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "model/ads/AdsList.h"

class Button;
class Image;
class Text;

/// The watch-an-ad button, `style="ad"`: it waits for an ad, or spends a skip ticket in place of one.
class BtnShowAds final : public Component {
public:
    /// The offer's own tap handler calls this.
    void OnClick(eAdsList adsType, Action action) const;
    void UpdateVariableUI();
    void OnUsableAds();

private:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Button* _btn{};
    Node* _adsLoading{};
    Node* _loadComplete{};
    Image* img_movieIcon{};
    Text* txt_remainingTicket{};
    bool _bwillUseTicket = false;
};
