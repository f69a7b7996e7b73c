#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/FBAnalytics.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/tables/EnumRange.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/Balance.h"
#include "model/wealth/WealthData.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

namespace {

struct Bundle {
    int Minutes;
    unsigned Gems;
};

constexpr std::array BUNDLES{Bundle{60, 100}, Bundle{180, 200}, Bundle{360, 300}};
constexpr int COINS = 7;

WealthData& Wallet() {
    return *DataMgr::Instance().Wealth;
}

InGameData& Town() {
    return *DataMgr::Instance().InGame;
}

/// One bundle of the town's income, in cash or in leaves, for its ticket or else for gems.
class ShopPopupWealthContentItem final : public Component {
    void Bind(Binder& bind) override {
        bind.Attribute("asset", _assetType);
        bind.Attribute("bundle", _idx);
        if (_idx < 0 || _idx >= std::ssize(BUNDLES)) bind.Fail("there is no such bundle");
        BIND(txt_hour, txt_value, txt_cost, txt_ticketCnt);
        BIND_HANDLER(OnClickPurchase);
    }

    void OnEnable() override { UpdateVariableUI(); }

    bool IsCash() const { return _assetType == eAsset::Cash; }
    eAsset GetTicketType() const {
        return MemberAfter(IsCash() ? eAsset::CashRewardTicket_A : eAsset::LeafRewardTicket_A, _idx);
    }
    unsigned GetCost() const { return BUNDLES[_idx].Gems; }

    void UpdateVariableUI() {
        const int minutes = BUNDLES[_idx].Minutes;
        _reward =
            (IsCash() ? Town().AverageAllSiteFee : Town().Facility->AverageStallFee) * Util::SHOP_CASH_REWARD * minutes;
        txt_value->SetText(StrUtil::GetIconText(IsCash() ? eIconTxt::Cash : eIconTxt::Leaf) +
                           ConvertUnit::ToCash(_reward));
        txt_hour->SetText(StrUtil::ConvertTimeSpan(TimeSpan::FromMinutes(minutes), true, false, false));

        const unsigned tickets = Wallet().GetItemCnt(GetTicketType());
        txt_cost->SetText(tickets > 0 ? StrUtil::ToI2("UseTicket")
                                      : fmt::format("{} {}", StrUtil::GetIconText(eIconTxt::Gem), GetCost()));
        txt_ticketCnt->SetText(StrUtil::GetAssetIconValueTxt(GetTicketType(), tickets));
        txt_ticketCnt->SetActive(tickets > 0);
    }

    void OnClickPurchase() {
        const bool bTicket = Wallet().IsHaveItem(GetTicketType());
        if (!bTicket && !Wallet().IsEnoughGem(GetCost()))
            return UIMessages::ShowDefaultMessage(StrUtil::ToI2("LackGem"));

        const std::string question =
            StrUtil::ToI2(bTicket ? "WealthItemPurchaseDes1@WithTicket" : "WealthItemPurchaseDes1@WithGem",
                          StrUtil::GetAssetName(_assetType));
        const std::string worth = Replace(StrUtil::ToI2("WealthItemPurchaseDes2#"), "$",
                                          StrUtil::GetColorStr("red", ConvertUnit::ToCash(_reward)));
        UIPopups::ShowYesNoPopup(question + "\n\n" + worth, [this, bTicket] { Purchase(bTicket); });
    }

    void Purchase(bool bTicket) {
        bTicket ? Wallet().ConsumeItem(GetTicketType(), 1) : Wallet().SubtractGem(GetCost());
        GoUpWealthEffect& flights = GoUpWealthEffect::Instance();
        const Vec2 from = GetNode().WorldPosition();
        IsCash() ? flights.ShowEffectToCash(COINS, from, _reward) : flights.ShowEffectToLeaf(COINS, from, _reward);
        PopupMgr::Instance().RemovePopup();
        UpdateVariableUI();
        FBAnalytics::Send(
            fmt::format("Shop_Purchase_Wealth_{}_{}_{}", bTicket ? "Ticket" : "Gem", EnumName(_assetType), _idx + 1));
    }

    Text* txt_hour{};
    Text* txt_value{};
    Text* txt_cost{};
    Text* txt_ticketCnt{};
    eAsset _assetType = eAsset::Cash;
    int _idx = 0;
    BigValue _reward;
};

/// The shop's page of income bundles. Those of leaves wait for the first stall.
class ShopPopupWealthContent final : public Component {
    void Bind(Binder& bind) override { BIND(_leaf, _leafLock); }

    void OnEnable() override {
        const bool bStall = Town().Facility->GetStall(0).IsBuilt();
        _leaf->SetActive(bStall);
        _leafLock->SetActive(!bStall);
    }

    Node* _leaf{};
    Node* _leafLock{};
};

}  // namespace

REGISTER_COMPONENT(ShopPopupWealthContentItem);
REGISTER_COMPONENT(ShopPopupWealthContent);
