/*
 * Writes the wallet's three balances to the bar, holding back what is still flying there. Init
 * subscribes UpdateUI to the wallet's events, and each call reads all the balances afresh, so it
 * may be called at any time after Init.
 */
#include "presentation/hud/UIWealth.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/save/DataMgr.h"
#include "model/wealth/Asset.h"
#include "model/wealth/WealthData.h"
#include "presentation/flights/GoUpWealthEffect.h"

REGISTER_COMPONENT(UIWealth);

namespace {

constexpr float PULSE_SCALE = 1.2f;
constexpr float SWELL_SECONDS = 0.06f;
constexpr float SETTLE_SECONDS = 0.05f;

}  // namespace

void UIWealth::Bind(Binder& bind) {
    BIND(rt_coin, rt_gem, rt_leaf, txt_cash, txt_gem, txt_leaf);
}

void UIWealth::Init() {
    WealthData& wallet = *DataMgr::Instance().Wealth;
    for (Event<>* event : {&wallet.OnUpdateCash, &wallet.OnUpdateGem, &wallet.OnUpdateLeaf}) {
        event->Add(this, &UIWealth::UpdateUI);
    }
    // The events tell only of changes, so the opening balances need a call of their own.
    UpdateUI();
}

void UIWealth::UpdateUI() {
    const WealthData& wallet = *DataMgr::Instance().Wealth;
    const GoUpWealthEffect& flights = GoUpWealthEffect::Instance();
    // What was spent while its coins flew may leave less than is still in the air.
    const auto shown = [&](eAsset kind, const BigValue& held) {
        // With 100 held and 30 in flight it shows 70; once 80 is spent, 20 - 30 gives -10 and it
        // shows 0.
        return std::max(held - flights.InFlight(kind), BigValue{});
    };
    txt_cash->SetText(ConvertUnit::ToCash(shown(eAsset::Cash, wallet.Cash)));
    txt_leaf->SetText(ConvertUnit::ToCash(shown(eAsset::Leaf, wallet.Leaf)));
    txt_gem->SetText(StrUtil::Grouped(shown(eAsset::Gem, wallet.Gem).ToInt64()));
}

Node& UIWealth::Icon(eAsset wealthType) const {
    return *(wealthType == eAsset::Cash ? rt_coin : wealthType == eAsset::Leaf ? rt_leaf : rt_gem);
}

void UIWealth::PlayWealthExpandEffect(eAsset wealthType) const {
    Node& icon = Icon(wealthType);
    // A pulse cut short leaves the icon at some size between; the new one starts from there and
    // still ends at 1.
    Tween::Kill(icon);
    Tween::Sequence(icon)
        .Append(Tween::Scale(icon, PULSE_SCALE, SWELL_SECONDS))
        .Append(Tween::Scale(icon, 1, SETTLE_SECONDS));
}
