/*
 * Shows the store types of one group as upgrade rows, with a fast level-up panel and the group's
 * bonus. A tab click stores the group and redraws everything for it. OnUpgraded redraws too and
 * sets a flag, which OnHidden uses to recalculate the floors' fees.
 */
#include "management/stores/StoreUpgradePopup.h"

#include <string>

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "management/stores/StoreUpgradePopupFastLevelUp.h"
#include "management/stores/StoreUpgradePopupItem.h"
#include "model/save/DataMgr.h"
#include "model/stores/StoreType.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "presentation/popups/TabBtn.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(StoreUpgradePopup);

void UIPopups::ShowStoreUpgradePopup() {
    Show<StoreUpgradePopup>([](StoreUpgradePopup& popup) { popup.Init(); });
}

void StoreUpgradePopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_template, trs_itemParent, tabBtn_tabs, _fastLevelUp, img_group, txt_bonusLevel, txt_bonusThema,
         txt_bonusEffectThema, txt_bonusEffect, txt_bonusProgress, img_bonusFill);
    BIND_HANDLER(ShowContent);
}

void StoreUpgradePopup::Init() {
    ShowContent(eStoreGroup::Group1_Snack);
}

void StoreUpgradePopup::OnHidden() {
    Popup::OnHidden();
    // The exchange reads and clears the flag in one step. Five upgrades in one visit lead to a
    // single SetAllFSFee, and a visit without any leads to none.
    if (std::exchange(_bDidLevelUp, false)) DataMgr::Instance().InGame->SetAllFSFee();
}

void StoreUpgradePopup::ShowContent(eStoreGroup group) {
    _showedStoreGroupType = group;
    // The group's value is the tab's index here, with no "All" tab in front to shift it.
    for (int i = 0; TabBtn * tab : tabBtn_tabs) tab->SetSelected(i++ == ToInt(group));
    UpdateVariableUI();
}

void StoreUpgradePopup::OnUpgraded() {
    _bDidLevelUp = true;
    UpdateVariableUI();
}

void StoreUpgradePopup::UpdateVariableUI() {
    for (size_t row = 0; const eStoreType type : Util::GetStoresOfGroup(_showedStoreGroupType)) {
        // A row is spawned only when the list runs short, and is otherwise reused. With four rows
        // in hand, a group of six spawns two more, and Init gives each row its store type.
        if (row == _items.size()) _items.push_back(&_template->Spawn<StoreUpgradePopupItem>(*trs_itemParent));
        _items[row++]->Init(DataMgr::Instance().InGame->StoreTypes->GetStoreType(type));
    }
    _fastLevelUp->SetFastLevelUpData();
    ShowGroupBonus();
}

void StoreUpgradePopup::ShowGroupBonus() {
    const StoreTypesData& stores = *DataMgr::Instance().InGame->StoreTypes;
    const eStoreGroup group = _showedStoreGroupType;
    const std::string name = StrUtil::GetStoreGroupName(group);
    const int rank = stores.GetGroupBonusRank(group);
    img_group->SetSprite("groups/" + EnumName(group));
    txt_bonusLevel->SetText(StrUtil::ToI2("@Rank", rank));
    txt_bonusThema->SetText(StrUtil::ToI2("StoreUpgradeBonusDes1", name));
    txt_bonusEffectThema->SetText(StrUtil::ToI2("StoreUpgradeBonusDes2", name));
    // Rounded to a whole percent, halves away from zero: a bonus of 12.5 reads "+13%".
    txt_bonusEffect->SetText(fmt::format("+{}%", StrUtil::Grouped(std::llround(stores.GetGroupBonus(group)))));
    // The cast keeps the fraction, since dividing whole numbers would leave the bar at 0 for any
    // value below the gap.
    img_bonusFill->SetValue(static_cast<float>(stores.GetRemainingGroupBonusLv(group)) /
                            StoreTypesData::GROUP_BONUS_GAP);
    // The text counts the group's levels from the start, not from the last rank: at rank 2 the
    // goal is three gaps.
    txt_bonusProgress->SetText(
        StrUtil::OutOf(stores.GetGroupBonusTotalLv(group), StoreTypesData::GROUP_BONUS_GAP * (rank + 1)));
}
