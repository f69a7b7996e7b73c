/*
 * Sells one bundle of income, priced in minutes of the town's average earnings. Init picks the
 * currency and the bundle, and UpdateVariableUI works out the reward and stores it, so the card,
 * the question and the payout all use the same amount. A click chooses ticket or gems, Ask puts
 * the question, and only its yes callback takes the payment and calls Deliver.
 */
#include "rewards/shop/ShopPopupWealthContentItem.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/FBAnalytics.h"
#include "foundation/save/BaseData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/Balance.h"
#include "model/wealth/WealthData.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(ShopPopupWealthContentItem);

namespace {

struct Bundle {
    int Minutes;
    unsigned Gems;
    eAsset CashTicket;
    eAsset LeafTicket;
};

// Indexed by the item's position, so there is one row per bundle, in the order shown. Longer
// bundles cost less per hour: 100 gems for one hour, 200 for three (about 67 each), 300 for six
// (50 each).
constexpr std::array<Bundle, ShopPopupWealthContentItem::BUNDLE_CNT> BUNDLES{{
    {60, 100, eAsset::CashRewardTicket_A, eAsset::LeafRewardTicket_A},
    {180, 200, eAsset::CashRewardTicket_B, eAsset::LeafRewardTicket_B},
    {360, 300, eAsset::CashRewardTicket_C, eAsset::LeafRewardTicket_C},
}};
constexpr int COIN_CNT = 7;
constexpr float TICKET_FONT_SIZE = 32;
constexpr float PRICE_FONT_SIZE = 40;

WealthData& Wallet() {
    return *DataMgr::Instance().Wealth;
}

}  // namespace

void ShopPopupWealthContentItem::Bind(Binder& bind) {
    BIND(txt_hour, txt_value, txt_cost, _ticketObj, txt_ticketCnt);
    BIND_HANDLER(OnClickPurchase);
    bind.Attribute("ticket-color", color_ticket);
    // The normal tint has to be read here, before UpdateVariableUI can replace it with the ticket
    // colour.
    color_txtDefault = txt_cost->Tint;
}

// The index must be from 0 to BUNDLE_CNT - 1, as it is used on BUNDLES unchecked.
void ShopPopupWealthContentItem::Init(eAsset assetType, int idx) {
    _assetType = assetType;
    _idx = idx;
    UpdateVariableUI();
}

// Any asset type other than cash counts as leaves.
eAsset ShopPopupWealthContentItem::GetTicketType() const {
    return IsCash() ? BUNDLES[_idx].CashTicket : BUNDLES[_idx].LeafTicket;
}

unsigned ShopPopupWealthContentItem::GetCost() const {
    return BUNDLES[_idx].Gems;
}

void ShopPopupWealthContentItem::UpdateVariableUI() {
    const InGameData& town = *DataMgr::Instance().InGame;
    const int minutes = BUNDLES[_idx].Minutes;
    // The middle cash bundle, for example, is worth the average site fee times SHOP_CASH_REWARD
    // times 180.
    _reward = (IsCash() ? town.AverageAllSiteFee : town.Facility->AverageStallFee) * Util::SHOP_CASH_REWARD * minutes;
    txt_value->SetText(StrUtil::GetIconText(IsCash() ? eIconTxt::Cash : eIconTxt::Leaf) + ConvertUnit::ToCash(_reward));
    txt_hour->SetText(StrUtil::ConvertTimeSpan(TimeSpan::FromMinutes(minutes), true, false, false));

    const unsigned tickets = Wallet().GetItemCnt(GetTicketType());
    const bool hasTicket = tickets > 0;
    _ticketObj->SetActive(hasTicket);
    txt_ticketCnt->SetText(StrUtil::GetAssetIconValueTxt(GetTicketType(), tickets));
    txt_cost->SetText(hasTicket ? StrUtil::ToI2("UseTicket")
                                : fmt::format("{} {}", StrUtil::GetIconText(eIconTxt::Gem), GetCost()));
    txt_cost->Tint = hasTicket ? color_ticket : color_txtDefault;
    txt_cost->FontSize = hasTicket ? TICKET_FONT_SIZE : PRICE_FONT_SIZE;
}

// A ticket goes before gems, even when the player could afford the gem price, which matches the
// label UpdateVariableUI puts on the button.
void ShopPopupWealthContentItem::OnClickPurchase() {
    if (Wallet().IsHaveItem(GetTicketType())) {
        Ask("WealthItemPurchaseDes1@WithTicket", [this] {
            Wallet().ConsumeItem(GetTicketType(), 1);
            Deliver("Ticket");
            // One ticket fewer may change the count, the label and the price, so the card is drawn
            // again.
            UpdateVariableUI();
        });
    } else if (Wallet().IsEnoughGem(GetCost())) {
        Ask("WealthItemPurchaseDes1@WithGem", [this] {
            Wallet().SubtractGem(GetCost());
            Deliver("Gem");
        });
    } else {
        UIMessages::ShowDefaultMessage(StrUtil::ToI2("LackGem"));
    }
}

// The first text names the asset; the second has its "$" replaced by the stored reward, in red.
void ShopPopupWealthContentItem::Ask(std::string_view term, Action yes) const {
    const std::string worth = StrUtil::GetColorStr("red", ConvertUnit::ToCash(_reward));
    UIPopups::ShowYesNoPopup(StrUtil::ToI2(term, StrUtil::GetAssetName(_assetType)) + "\n\n" +
                                 Replace(StrUtil::ToI2("WealthItemPurchaseDes2#"), "$", worth),
                             std::move(yes));
}

// Callers take the ticket or gems first, so that the save made here includes the payment.
void ShopPopupWealthContentItem::Deliver(std::string_view paidWith) {
    GoUpWealthEffect& flights = GoUpWealthEffect::Instance();
    const Vec2 from = GetNode().WorldPosition();
    IsCash() ? flights.ShowEffectToCash(COIN_CNT, from, _reward) : flights.ShowEffectToLeaf(COIN_CNT, from, _reward);
    // A purchase goes to the cloud at once, with what it paid.
    DataMgr::Instance().BothSave();
    PopupMgr::Instance().RemovePopup();
    // The bundle number is sent counting from 1, so index 1 bought with gems ends in 2.
    FBAnalytics::Send(fmt::format("Shop_Purchase_Wealth_{}_{}_{}", paidWith, EnumName(_assetType), _idx + 1));
}
