/*
 * Fills a pooled list with the player's staff food whenever the popup is enabled, one item to a
 * portion, so three portions of a food give three equal items. The storage button stays hidden
 * from OnEnable to OnDisable.
 */
#include "minigames/prep/FoodStoragePopup.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(FoodStoragePopupItem);
REGISTER_COMPONENT(FoodStoragePopup);

void FoodStoragePopupItem::Bind(Binder& bind) {
    BIND(img_icon, txt_value);
}

void FoodStoragePopupItem::SetInfo(eStaffFood food) {
    img_icon->SetSprite(WealthSprite::GetStaffFood(food));
    // The table is indexed by the food's enum number, so the two must keep the same order.
    txt_value->SetText(StrUtil::GetIconText(eIconTxt::Heart) + " " +
                       std::to_string(WealthData::FoodValues[ToInt(food)]));
}

void FoodStoragePopup::Bind(Binder& bind) {
    MiniGamePopup::Bind(bind);
    Prefab* _item{};
    Node* trs_parent{};
    BIND(_item, trs_parent, txt_empty);
    _foods.Init(*_item, *trs_parent);
}

void FoodStoragePopup::OnEnable() {
    // The button is assigned from outside and is null until then.
    if (StorageButton) StorageButton->SetActive(false);
    for (const eStaffFood food : EnumValues<eStaffFood>()) {
        const unsigned shown = DataMgr::Instance().Wealth->StaffFoodsShown(food);
        for (unsigned i = 0; i < shown; ++i) _foods.Get().SetInfo(food);
    }
    // Must follow the filling, since it counts the items just taken from the pool.
    txt_empty->SetActive(_foods.CountActive() == 0);
}

void FoodStoragePopup::OnDisable() {
    if (StorageButton) StorageButton->SetActive(true);
}
