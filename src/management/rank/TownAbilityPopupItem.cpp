/*
 * Shows one town ability and sells its next level for gems. Init fixes the ability with its icon
 * and description, and has to come before UpdateVariableUI, which redraws what depends on the
 * level or the wallet. A click checks the gems, pays, raises the level in the payment's callback,
 * plays the effects and raises OnBought. The redraw after a purchase is left to the owner.
 */
#include "management/rank/TownAbilityPopupItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/FBAnalytics.h"
#include "model/customers/CustomersData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"
#include "presentation/widgets/PriceTag.h"

REGISTER_COMPONENT(TownAbilityPopupItem);

namespace {

constexpr Vec2 PUNCH{0.2f};
constexpr float PUNCH_SECONDS = 0.5f;
constexpr int PUNCH_VIBRATO = 2;

TownAbilityData& Abilities() {
    return DataMgr::Instance().Additional->TownAbility;
}

std::string Duration(TimeSpan time) {
    return std::string(Trim(StrUtil::ConvertTimeSpan(time, true, true, true)));
}

}  // namespace

void TownAbilityPopupItem::Bind(Binder& bind) {
    BIND(img_icon, txt_name, txt_description, txt_effect, btn_levelUp, txt_cost);
    BIND_HANDLER(OnClickLevelUp);
}

void TownAbilityPopupItem::Init(eTownAbility ability) {
    _abilityType = ability;
    img_icon->SetSprite(UISprite::GetTownAbility(ability));
    txt_description->SetText(StrUtil::ToI2(EnumName(ability) + "_Description"));
}

void TownAbilityPopupItem::UpdateVariableUI() {
    // The leading space parts the level from the name, as both end up in one text.
    const std::string level = fmt::format(" Lv {}", Abilities().GetLevel(_abilityType));
    txt_name->SetText(StrUtil::ToI2(EnumName(_abilityType)) + StrUtil::GetColorStr("red", level));

    const bool isMax = Abilities().IsMaxLevel(_abilityType);
    // At the top level there is no next effect to compare with, so only the present one is shown
    // and the button below is hidden.
    txt_effect->SetText(isMax ? EffectText(0) : EffectText(0) + " -> " + EffectText(1));
    btn_levelUp->SetActive(!isMax);
    const unsigned cost = Abilities().GetLevelUpCost(_abilityType);
    txt_cost->SetText(StrUtil::GetAssetIconValueTxt(eAsset::Gem, cost));
    PriceTag::ShowAffordable(*btn_levelUp, DataMgr::Instance().Wealth->IsEnoughGem(cost));
}

// addLevel counts from the present level: 0 describes the effect now, 1 the effect after one more
// purchase.
std::string TownAbilityPopupItem::EffectText(int addLevel) const {
    // This ability and the next are shown as times, taken from their own sources; the rest share
    // the percentage at the end.
    if (_abilityType == eTownAbility::IncOffLineMaxTime)
        return Duration(OfflineRewardData::GetOfflineRewardMaxLimit(addLevel));
    if (_abilityType == eTownAbility::DecAutoTout) {
        // Fractions of a second are cut off, not rounded: delays of 12.9 and 20.4 are shown as 12
        // and 20 seconds.
        const Vec2 delay = glm::trunc(CustomersData::GetAutoToutDelayVector(addLevel));
        return Duration(TimeSpan::FromSeconds(delay.x)) + " ~ " + Duration(TimeSpan::FromSeconds(delay.y));
    }
    // Keeps one decimal, so 12.34 reads 12.3%.
    return fmt::format("{:.1f}%", Abilities().GetEffect(_abilityType, addLevel));
}

void TownAbilityPopupItem::OnClickLevelUp() {
    WealthData& wallet = *DataMgr::Instance().Wealth;
    // Read before paying, because the level that sets the price is about to change.
    const unsigned cost = Abilities().GetLevelUpCost(_abilityType);
    if (!wallet.IsEnoughGem(cost)) return UIPopups::ShowDontHaveEnoughGemPopup(cost);

    wallet.SubtractGem(cost, [this] { Abilities().LevelUp(_abilityType); });
    OnLevelUp();
    // The level is read after the purchase, so the event names the level reached and not the one
    // left.
    FBAnalytics::Send(
        fmt::format("TownAbility_LevelUp_{}_{}", EnumName(_abilityType), Abilities().GetLevel(_abilityType)));
}

void TownAbilityPopupItem::OnLevelUp() {
    Node& icon = img_icon->GetNode();
    // A quick second purchase finds the icon still in its punch. Stopping that tween and resetting
    // the scale keeps the new punch from starting at a swollen size.
    Tween::Kill(icon);
    icon.Scale = Vec2{1};
    Tween::PunchScale(icon, PUNCH, PUNCH_SECONDS, PUNCH_VIBRATO);
    ParticleMgr::Instance().ShowUIParticle(eUIParticle::LevelUp, icon, icon.WorldPosition());
    SoundMgr::Instance().PlayUISFX(eUISFX::TownAbilityLevelUp);
    // The popup sets its save flag on this event, so each purchase has to raise it.
    OnBought.Raise();
}
