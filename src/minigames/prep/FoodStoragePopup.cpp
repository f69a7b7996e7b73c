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

namespace {

/// More portions of one food than anyone would scroll through.
constexpr unsigned MOST_SHOWN = 200;

}  // namespace

void FoodStoragePopupItem::Bind(Binder& bind) {
    BIND(img_icon, txt_value);
}

void FoodStoragePopupItem::SetInfo(eStaffFood food) {
    img_icon->SetSprite(WealthSprite::GetStaffFood(food));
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
    for (const eStaffFood food : EnumValues<eStaffFood>()) {
        const unsigned held = DataMgr::Instance().Wealth->StaffFoodStocks[ToInt(food)];
        for (unsigned i = 0; i < std::min(held, MOST_SHOWN); ++i) _foods.Get().SetInfo(food);
    }
    txt_empty->SetActive(_foods.CountActive() == 0);
}
