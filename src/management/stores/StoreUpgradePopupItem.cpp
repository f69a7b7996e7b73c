/*
 * Init shows one of two exclusive halves: an open store gets its upgrade button and two effect
 * percentages, a closed one its picture and a condition text. The choice is made once per call, so
 * a store that opens later needs Init again.
 */
#include "management/stores/StoreUpgradePopupItem.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "management/stores/StoreUnlockPanel.h"
#include "model/stores/StoreTypeData.h"
#include "model/tables/Infos.h"
#include "model/town/TownTexts.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(StoreUpgradePopupItem);

void StoreUpgradePopupItem::Bind(Binder& bind) {
    StoreUpgradeButton::Bind(bind);
    BIND(_content, _lock, img_lockedIcon, txt_openCondition, txt_curEffect, txt_nextEffect);
}

void StoreUpgradePopupItem::Init(StoreTypeData& data) {
    _content->SetActive(data.IsOpen());
    _lock->SetActive(!data.IsOpen());
    if (data.IsOpen()) {
        Show(data);
        txt_curEffect->SetText(fmt::format("+{} %", data.GetUpgradeLevelEffect(0)));
        txt_nextEffect->SetText(fmt::format("+{} %", data.GetUpgradeLevelEffect(1)));
    } else {
        img_lockedIcon->SetSprite(SiteSprite::GetStoreView(data.Info.StoreType));
        // One condition is shown even if there are several, and the list must hold at least one.
        txt_openCondition->SetText(StrUtil::GetConditionStr(data.Info.OpenConditions.front()));
    }
}
