/*
 * Shows a store type with its level and price, and buys one level or ten for leaves. Show fills
 * the button and follows the leaf balance, and OnDisable stops following it. The purchase runs
 * through the wallet, whose callback raises the level and saves the game, and then the popup above
 * is told to redraw.
 */
#include "management/stores/StoreUpgradeButton.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/text/StrUtil.h"
#include "management/stores/StoreUpgradePopup.h"
#include "model/save/DataMgr.h"
#include "model/stores/StoreTypeData.h"
#include "model/stores/StoreTypesData.h"
#include "model/tables/Infos.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/Balance.h"
#include "model/wealth/WealthData.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"
#include "presentation/widgets/PriceTag.h"

namespace {

constexpr int BULK_LEVELS = 10;
constexpr float FLASH = 0.4f;
constexpr float FLASH_RISE_SECONDS = FLASH / 4;
constexpr float FLASH_FALL_SECONDS = FLASH / 2.5f;

}  // namespace

void StoreUpgradeButton::Bind(Binder& bind) {
    LevelUpButton::Bind(bind);
    BIND(img_icon, txt_name, txt_level, txt_nextLevel, txt_price);
}

void StoreUpgradeButton::OnDisable() {
    // Without this, a change of leaves would still call CheckUpgradeBtn on a disabled button.
    DataMgr::Instance().Wealth->OnUpdateLeaf.RemoveAll(this);
}

void StoreUpgradeButton::Show(StoreTypeData& data) {
    _data = &data;
    img_icon->SetSprite(SiteSprite::GetStoreView(data.Info.StoreType));
    txt_name->SetText(StrUtil::GetStoreName(data.Info.StoreType));
    txt_level->SetText(fmt::format("Lv {}", data.UpgradeLevel));
    txt_nextLevel->SetText(fmt::format("Lv {}", data.UpgradeLevel + 1));
    txt_price->SetText(StrUtil::GetIconText(eIconTxt::Leaf) + " " + ConvertUnit::ToCash(data.GetUpgradeCost(0)));
    // Checked directly as well, because the event reports only later changes of the balance.
    CheckUpgradeBtn();
    DataMgr::Instance().Wealth->OnUpdateLeaf.AddOnce(this, &StoreUpgradeButton::CheckUpgradeBtn);
}

void StoreUpgradeButton::CheckUpgradeBtn() {
    PriceTag::ShowAffordable(*_button, CanPay());
}

// Tests the same single-level cost that the price shows and ShowLack names, so the three agree
// even when LevelUp would buy ten.
bool StoreUpgradeButton::CanPay() const {
    return DataMgr::Instance().Wealth->IsEnoughLeaf(_data->GetUpgradeCost(0));
}

void StoreUpgradeButton::ShowLack() {
    UIPopups::ShowDontHaveEnoughLeafPopup(_data->GetUpgradeCost(0));
}

void StoreUpgradeButton::LevelUp() {
    DataMgr& data = DataMgr::Instance();
    // The test isn't the sum that is charged: it takes GetUpgradeCost for an offset of ten, times
    // LEVELUP_ABLE_CONDITION. A wallet that passes pays the summed cost of ten levels, and any
    // other pays for one.
    const bool bulk = data.Wealth->IsEnoughLeaf(_data->GetUpgradeCost(BULK_LEVELS) * Util::LEVELUP_ABLE_CONDITION);
    const int levels = bulk ? BULK_LEVELS : 1;
    // The callback captures locals by reference, so it has to run before LevelUp returns.
    data.Wealth->SubtractLeaf(bulk ? _data->GetSumUpgradeCost(levels) : _data->GetUpgradeCost(0), [&] {
        data.InGame->StoreTypes->StoreTypeLevelUp(_data->Info.StoreType, levels);
        // The wallet stores itself next, and must not be stored without what it paid for.
        data.InGame->LocalSave();
        UIMessages::ShowStoreTypeLevelUpMessage(*_data, levels, UIMessages::USUAL_SECONDS);
    });
    // Comes after the payment, so the redraw reads the new level. It also marks the popup so that
    // fees are recalculated when it hides.
    GetNode().GetAbove<StoreUpgradePopup>()->OnUpgraded();
    Celebrate();
    ParticleMgr::Instance().ShowUIParticle(eUIParticle::StoreUpgrade, GetNode(), img_icon->GetNode().WorldPosition());
    IconHitEffect();
}

void StoreUpgradeButton::IconHitEffect() {
    // A further upgrade during a flash lets it finish instead of starting a second one on the same
    // icon.
    if (Tween::IsTweening(*img_icon)) return;
    const auto flash = [this](float value) { img_icon->Flash = value; };
    Tween::Sequence(*img_icon)
        .Append(Tween::Value(*img_icon, 0, FLASH, FLASH_RISE_SECONDS, flash).Ease(eEase::Linear))
        .Append(Tween::Value(*img_icon, FLASH, 0, FLASH_FALL_SECONDS, flash).Ease(eEase::Linear));
}
