#pragma once

#include <array>

#include "engine/core/Color.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/PopupTabs.h"

class Image;
class ShopPopupCostumeContent;
class TabBtn;

/// The shop's frame: a tab each for gems, income bundles and costume draws.
class ShopPopup final : public Popup {
public:
    void ShowContent(eShopPopup content);
    void SetClickAbleTab(bool clickAble) { _bClickAbleTab = clickAble; }
    /// While on, the shop cannot be closed.
    void OnSetBlindFlag(bool on);

private:
    struct Tab {
        TabBtn* Btn{};
        Node* Content{};
    };

    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnClickGemTab() { OnClickTab(eShopPopup::Gem); }
    void OnClickWealthTab() { OnClickTab(eShopPopup::Wealth); }
    void OnClickCostumeTab() { OnClickTab(eShopPopup::Costume); }
    void OnClickTab(eShopPopup content);

    /// By eShopPopup.
    std::array<Tab, 3> _tabs;
    ShopPopupCostumeContent* _costumeContent{};
    Node* btn_close{};
    Image* img_BG{};
    Image* img_pattern{};
    Color color_BG1;
    Color color_pattern1;
    Color color_BG2;
    Color color_pattern2;
    bool _bClickAbleTab = true;
};
