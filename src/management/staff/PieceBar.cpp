/*
 * Draws a costume's picture, bar and count straight from its record. Nothing is remembered between
 * calls, so the owner must call Show again after a change.
 */
#include "management/staff/PieceBar.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "management/customers/Looks.h"
#include "model/costumes/CostumesData.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(PieceBar);

namespace {

constexpr Color LEVEL_UP_ABLE{0.57f, 0.9f, 0.24f};
constexpr Color LEVEL_UP_DISABLE{0.56f, 0.8f, 0.9f};

}  // namespace

void PieceBar::Bind(Binder& bind) {
    BIND(img_icon, slider_cnt, fill, txt_cnt);
}

void PieceBar::Show(const CostumeData& costume, const std::string& textAtTop) {
    img_icon->SetSprite(StaffSprite::GetCostume(costume.CostumeKey));
    img_icon->Tint = costume.IsEquipAble() ? WHITE : Looks::LOCKED_ITEM;
    fill->Tint = costume.IsLevelUpAble() ? LEVEL_UP_ABLE : LEVEL_UP_DISABLE;

    const unsigned held = costume.CurrentPieceCnt();
    const unsigned cost = costume.GetLevelUpCost(0);
    // Pieces beyond the cost do not overfill the bar: 15 held against a cost of 10 gives 1, while
    // the text still shows both numbers. At the top level the bar is simply full and no division
    // is made.
    slider_cnt->SetValue(costume.IsMaxLevel() ? 1 : std::min(static_cast<float>(held) / static_cast<float>(cost), 1.f));
    txt_cnt->SetText(costume.IsMaxLevel() ? textAtTop : StrUtil::OutOf(held, cost));
}
