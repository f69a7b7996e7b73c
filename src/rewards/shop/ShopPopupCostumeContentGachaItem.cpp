/*
 * Plays one pick's reveal: the costume icon leaps from a given start point into its slot, and only
 * on landing do the name, shine and piece counter appear. ShowItem starts the tween, whose
 * completion callback starts the DoValue coroutine, so the count can't begin before the jump ends.
 */
#include "rewards/shop/ShopPopupCostumeContentGachaItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/costumes/CostumeData.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(ShopPopupCostumeContentGachaItem);

namespace {

constexpr float JUMP_HEIGHT = 150;
constexpr float JUMP_SECONDS = 1;
constexpr float COUNT_SECONDS = 0.5f;

}  // namespace

void ShopPopupCostumeContentGachaItem::Bind(Binder& bind) {
    BIND(_item, img_icon, img_shine, txt_name, slider_cnt, txt_cnt);
}

void ShopPopupCostumeContentGachaItem::OnDisable() {
    Tween::Kill(*_item);
}

void ShopPopupCostumeContentGachaItem::ShowItem(Vec2 startPos, const CostumeGachaResult& result) {
    SetActive(true);
    SetLanded(false);
    img_icon->SetSprite(StaffSprite::GetCostume(result.Data->CostumeKey));
    txt_name->SetText(result.Data->Name());
    // Layout runs before the start position is set, so that the world position is applied against
    // a slot already in its place.
    Canvas::LayOutAll();
    _item->SetWorldPosition(startPos);
    // The jump ends at local zero, the slot's own origin. The callback copies the result because
    // it runs about a second later, when the caller's reference may be gone.
    Tween::JumpLocal(*_item, Vec2{0}, JUMP_HEIGHT, 1, JUMP_SECONDS).OnComplete([this, result] {
        SetLanded(true);
        Run(DoValue(result));
        SoundMgr::Instance().PlayUISFX(eUISFX::ShowCostumeItem);
    });
}

void ShopPopupCostumeContentGachaItem::SetLanded(bool landed) {
    img_shine->SetActive(landed);
    txt_name->SetActive(landed);
    slider_cnt->SetActive(landed);
}

// Takes the result by value, so the coroutine owns it across its suspensions. With 10 pieces held,
// 4 added and a cost of 20, halfway through (0.25 s) it shows 12 of 20 and the slider stands at
// 0.6.
Routine ShopPopupCostumeContentGachaItem::DoValue(CostumeGachaResult result) {
    const unsigned cost = result.Data->GetLevelUpCost(0);
    for (float time = 0; time < COUNT_SECONDS; time += DeltaTime()) {
        const float pieces = float(result.CntWhenGacha) + float(result.AddCnt) * time / COUNT_SECONDS;
        slider_cnt->SetValue(pieces / float(cost));
        txt_cnt->SetText(StrUtil::OutOf(static_cast<unsigned>(pieces), cost));
        co_await NextFrame();
    }
    slider_cnt->SetValue(1);
    txt_cnt->SetText(StrUtil::OutOf(result.CntWhenGacha + result.AddCnt, cost));
}
