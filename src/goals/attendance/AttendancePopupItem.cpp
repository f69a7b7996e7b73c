/*
 * Shows one day of the sheet: its number, reward and stamped mark, with a pulse for today's and a
 * falling stamp when it is taken. SetInfo is also the reset that ends both effects, so it comes
 * before either of them.
 */
#include "goals/attendance/AttendancePopupItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/wealth/RewardItemInfo.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(AttendancePopupItem);

namespace {
constexpr float PUNCH = 0.05f;
constexpr float PUNCH_SECONDS = 1;
constexpr float STAMP_RAISED = 2;
constexpr float STAMP_POISED = 1.2f;
constexpr float STAMP_FALL_SECONDS = 0.7f;
constexpr float STAMP_POISED_SECONDS = 0.3f;
}  // namespace

void AttendancePopupItem::Bind(Binder& bind) {
    BIND(img_icon, txt_day, txt_rewardCnt, _attendedMark, trs_stamp, rt_particleDay);
}

void AttendancePopupItem::SetInfo(const RewardItemInfo& info, int idx, bool attendanced) {
    // The index counts from 0 and the label from 1.
    txt_day->SetText(StrUtil::ToI2("@Day", idx + 1));
    img_icon->SetSprite(WealthSprite::GetAssetSprite(info.AssetType));
    txt_rewardCnt->SetText("x" + info.CountOrValue.ToString());
    _attendedMark->SetActive(attendanced);
    rt_particleDay->SetActive(false);
    // A tween stopped halfway leaves its scale where it was, so both nodes are set back to full
    // size.
    for (Node* node : {&GetNode(), trs_stamp}) {
        Tween::Kill(*node);
        node->Scale = Vec2{1};
    }
}

void AttendancePopupItem::OnPunchEffect() {
    rt_particleDay->SetActive(true);
    // It has no end of its own; the next SetInfo stops it.
    Tween::PunchScale(GetNode(), Vec2{PUNCH}, PUNCH_SECONDS, 1).Loops(Tween::FOREVER);
}

void AttendancePopupItem::ShowStampEffect() {
    // The stamp starts at double size, shrinks to 1.2 in 0.7 seconds, holds for 0.3 and then snaps
    // to 1.
    trs_stamp->Scale = Vec2{STAMP_RAISED};
    Tween::Sequence(*trs_stamp)
        .Append(Tween::Scale(*trs_stamp, STAMP_POISED, STAMP_FALL_SECONDS))
        .AppendInterval(STAMP_POISED_SECONDS)
        .OnComplete([this] { trs_stamp->Scale = Vec2{1}; });
}

Vec2 AttendancePopupItem::IconPosition() const {
    return img_icon->GetNode().WorldPosition();
}
