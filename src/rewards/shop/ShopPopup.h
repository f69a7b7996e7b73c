#pragma once

#include <array>

#include "presentation/popups/Popup.h"
#include "presentation/popups/PopupTabs.h"

class TabBtn;

/// The shop's frame: one page for each tab.
class ShopPopup final : public Popup {
public:
    void ShowContent(eShopPopup tab);
    /// While a costume draw plays, the shop can be neither left nor turned to another tab.
    void SetLocked(bool locked);

private:
    struct Page {
        TabBtn* Tab{};
        Node* Content{};
    };

    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnClickTab(eShopPopup tab);

    std::array<Page, 3> _pages;
    Node* btn_close{};
    bool _bClickAbleTab = true;
};
