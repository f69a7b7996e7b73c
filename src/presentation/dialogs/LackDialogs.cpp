/*
 * Tells the player how much of a currency is missing and offers the shop. Each entry point works
 * out its shortfall, and OfferShop turns it into a yes/no question that leads to the given shop
 * tab.
 */
#include "foundation/text/StrUtil.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

namespace {

void OfferShop(eIconTxt icon, const std::string& shortfall, eShopPopup tab) {
    const std::string lack = StrUtil::ToI2("Lack@", StrUtil::GetIconText(icon) + " " + shortfall);
    UIPopups::ShowYesNoPopup(lack + "\n" + StrUtil::ToI2("GoToShop?"), [tab] {
        // The question does not close itself on Yes, so the popups are cleared here, before the
        // shop is shown.
        PopupMgr::Instance().PopupClean();
        UIPopups::ShowShopPopup(tab);
    });
}

/// Less than one short still reads as one.
std::string Shortfall(const BigValue& cost, const BigValue& held) {
    return ConvertUnit::ToCash(std::max(cost - held, BigValue(1)));
}

}  // namespace

void UIPopups::ShowDontHaveEnoughGemPopup(unsigned cost) {
    // The cap keeps the unsigned subtraction from wrapping: a cost of 50 with 30 held gives 20,
    // with 80 held 0.
    OfferShop(eIconTxt::Gem, std::to_string(cost - std::min(cost, DataMgr::Instance().Wealth->Gem)), eShopPopup::Gem);
}

void UIPopups::ShowDontHaveEnoughCashPopup(const BigValue& cost) {
    OfferShop(eIconTxt::Cash, Shortfall(cost, DataMgr::Instance().Wealth->Cash), eShopPopup::Wealth);
}

void UIPopups::ShowDontHaveEnoughLeafPopup(const BigValue& cost) {
    OfferShop(eIconTxt::Leaf, Shortfall(cost, DataMgr::Instance().Wealth->Leaf), eShopPopup::Wealth);
}
