#include "rewards/shop/ShopPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "presentation/popups/TabBtn.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(ShopPopup);

void UIPopups::ShowShopPopup(eShopPopup contentType) {
    Show<ShopPopup>([contentType](ShopPopup& popup) { popup.ShowContent(contentType); });
}

void ShopPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(btn_close);
    for (const eShopPopup tab : EnumValues<eShopPopup>()) {
        Page& page = _pages.at(ToInt(tab));
        bind.Field("tabBtn_" + EnumName(tab), page.Tab);
        bind.Field("ShopPopup" + EnumName(tab) + "Content", page.Content);
        page.Tab->_btn->OnClick.Add(this, [this, tab] { OnClickTab(tab); });
    }
}

void ShopPopup::OnShown() {
    Popup::OnShown();
    SetLocked(false);
}

void ShopPopup::ShowContent(eShopPopup tab) {
    for (const Page& page : _pages) {
        const bool bSelected = &page == &_pages.at(ToInt(tab));
        page.Tab->SetSelected(bSelected);
        page.Content->SetActive(bSelected);
    }
}

void ShopPopup::SetLocked(bool locked) {
    if (!IsActive()) return;
    _bClickAbleTab = !locked;
    btn_close->SetActive(!locked);
    SetBlockFlag(locked);
}

void ShopPopup::OnClickTab(eShopPopup tab) {
    if (_bClickAbleTab) ShowContent(tab);
}
