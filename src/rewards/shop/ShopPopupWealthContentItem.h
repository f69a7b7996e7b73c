#pragma once

#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/amounts/BigValue.h"
#include "model/wealth/Asset.h"

class Text;

/// One income bundle, paid for with its ticket when the player has one, and else with gems.
class ShopPopupWealthContentItem final : public Component {
public:
    static constexpr int BUNDLE_CNT = 3;

    /// `assetType` is cash or leaves.
    void Init(eAsset assetType, int idx);

private:
    void Bind(Binder& bind) override;
    void UpdateVariableUI();
    void OnClickPurchase();
    void Ask(std::string_view term, Action yes) const;
    void Deliver(std::string_view paidWith);

    bool IsCash() const { return _assetType == eAsset::Cash; }
    eAsset GetTicketType() const;
    unsigned GetCost() const;

    Text* txt_hour{};
    Text* txt_value{};
    Text* txt_cost{};
    Node* _ticketObj{};
    Text* txt_ticketCnt{};
    Color color_txtDefault;
    Color color_ticket;
    eAsset _assetType = eAsset::Cash;
    int _idx = 0;
    /// As last shown, which is what a purchase pays.
    BigValue _reward;
};
