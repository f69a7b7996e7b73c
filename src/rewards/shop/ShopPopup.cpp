/*
 * Switches the shop between three tabs, each a button and a content node stored at the index of
 * its enum value. A click goes through OnClickTab, which may ignore it, while ShowShopPopup calls
 * ShowContent directly. The costume content receives this popup each time it is shown, and calls
 * back to lock the tabs and the closing of the shop during a draw.
 */
#include "rewards/shop/ShopPopup.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "presentation/popups/TabBtn.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "rewards/shop/ShopPopupCostumeContent.h"

REGISTER_COMPONENT(ShopPopup);

namespace {

constexpr float SELECTED_SCALE = 1.1f;
constexpr float GROW_SECONDS = 0.1f;

void SetSelected(TabBtn& tab, bool selected) {
    tab.SetSelected(selected);
    // The holder grows, since the button's own scale belongs to its press effect.
    Node& holder = *tab.GetNode().Parent();
    // A growth still running from a quick change of tabs would otherwise go on writing over the
    // reset scale.
    Tween::Kill(holder);
    holder.Scale = Vec2{1};
    if (selected) Tween::Scale(holder, SELECTED_SCALE, GROW_SECONDS);
}

}  // namespace

void UIPopups::ShowShopPopup(eShopPopup contentType) {
    Show<ShopPopup>([contentType](auto& popup) { popup.ShowContent(contentType); });
}

void ShopPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    // Each enum value is used as an array index, so a new tab also needs a larger _tabs.
    const auto bindTab = [&](eShopPopup tab, std::string_view button, std::string_view content) {
        bind.Field(button, _tabs[ToInt(tab)].Btn);
        bind.Field(content, _tabs[ToInt(tab)].Content);
    };
    bindTab(eShopPopup::Gem, "btn_gemTab", "_gemContent");
    bindTab(eShopPopup::Wealth, "btn_wealthTab", "_wealthContent");
    bindTab(eShopPopup::Costume, "btn_costumeTab", "_costumeContent");
    // The costume content is bound twice, above as a node to switch on and off and here as the
    // component to call.
    BIND(_costumeContent, btn_close, img_BG, img_pattern);
    BIND_HANDLER(OnClickGemTab);
    BIND_HANDLER(OnClickWealthTab);
    BIND_HANDLER(OnClickCostumeTab);
    bind.Attribute("offer-color", color_BG1);
    bind.Attribute("offer-pattern", color_pattern1);
    bind.Attribute("draw-color", color_BG2);
    bind.Attribute("draw-pattern", color_pattern2);
}

void ShopPopup::OnShown() {
    Popup::OnShown();
    // Starts unlocked, whatever state the last showing was left in.
    SetClickAbleTab(true);
    OnSetBlindFlag(false);
}

void ShopPopup::OnSetBlindFlag(bool on) {
    SetBlockFlag(on);
    btn_close->SetActive(!on);
}

void ShopPopup::OnClickTab(eShopPopup content) {
    // A click on the open tab is ignored too, so it neither plays the sound nor resets the
    // content.
    if (!_bClickAbleTab || _tabs[ToInt(content)].Content->IsActiveSelf()) return;
    ShowContent(content);
    SoundMgr::Instance().PlayUISFX(eUISFX::OnClickBtn);
}

void ShopPopup::ShowContent(eShopPopup content) {
    const Tab& selected = _tabs[ToInt(content)];
    // Every content goes off before the selected one comes on, so two are never active together.
    for (const Tab& tab : _tabs) {
        tab.Content->SetActive(false);
        SetSelected(*tab.Btn, &tab == &selected);
    }
    selected.Content->SetActive(true);

    const bool isCostume = content == eShopPopup::Costume;
    if (isCostume) _costumeContent->OnContent(*this);
    img_BG->Tint = isCostume ? color_BG2 : color_BG1;
    img_pattern->Tint = isCostume ? color_pattern2 : color_pattern1;
}
