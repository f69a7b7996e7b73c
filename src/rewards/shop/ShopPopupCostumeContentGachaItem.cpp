#include "rewards/shop/ShopPopupCostumeContentGachaItem.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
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
    BIND(_item, img_icon, img_shine, _caption, txt_name, slider_cnt, txt_cnt);
}

void ShopPopupCostumeContentGachaItem::ShowItem(Vec2 startPos, CostumeGachaResult result) {
    SetActive(true);
    img_icon->SetSprite(StaffSprite::GetCostume(result.Data->CostumeKey));
    txt_name->SetText(result.Data->Name());
    img_shine->SetActive(false);
    _caption->SetActive(false);
    Canvas::LayOutAll();
    _item->SetWorldPosition(startPos);
    Tween::JumpLocal(*_item, Vec2{0}, JUMP_HEIGHT, 1, JUMP_SECONDS);
    Run(Reveal(result));
}

Routine ShopPopupCostumeContentGachaItem::Reveal(CostumeGachaResult result) {
    co_await Seconds(JUMP_SECONDS);
    img_shine->SetActive(true);
    _caption->SetActive(true);
    SoundMgr::Instance().PlayUISFX(eUISFX::ShowCostumeItem);

    const unsigned cost = result.Data->GetLevelUpCost(0);
    for (float share = 0; share < 1; share += DeltaTime() / COUNT_SECONDS) {
        const float pieces = static_cast<float>(result.CntWhenGacha) + share * static_cast<float>(result.AddCnt);
        slider_cnt->SetValue(pieces / static_cast<float>(cost));
        txt_cnt->SetText(fmt::format("{} / {}", static_cast<int>(pieces), cost));
        co_await NextFrame();
    }
    slider_cnt->SetValue(1);
    txt_cnt->SetText(fmt::format("{} / {}", result.CntWhenGacha + result.AddCnt, cost));
}
