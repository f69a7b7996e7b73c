/*
 * Reads the rank already stored in the wallet, then runs a timed coroutine that turns the badge
 * back to the previous rank and swaps in the new one. The plate is filled first, because the
 * coroutine then overwrites its badge picture.
 */
#include "management/rank/TownRankUpPopup.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/FBAnalytics.h"
#include "management/rank/RankPlate.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(TownRankUpPopup);

namespace {

constexpr float SWAP_DELAY = 0.3f;
constexpr float SHRUNK = 0.3f;
constexpr float SHRINK_SECONDS = 0.4f;
constexpr float GROW_SECONDS = 0.3f;

}  // namespace

void UIPopups::ShowTownRankUpPopup() {
    Show<TownRankUpPopup>();
}

void TownRankUpPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_plate, txt_description);
}

void TownRankUpPopup::OnShown() {
    Popup::OnShown();
    const int townLevel = DataMgr::Instance().Wealth->TownLevel;
    _plate->Show(townLevel);
    txt_description->SetText(StrUtil::ToI2(fmt::format("TownRankLevelUpMsg_{}", townLevel)));
    Run(SwapBadge(townLevel));
    SetBlockFlag(true);
    FBAnalytics::Send(fmt::format("TownRank_RankUp_{}", townLevel));
}

Routine TownRankUpPopup::SwapBadge(int townLevel) {
    Image& badge = *_plate->img_rank;
    Node& node = badge.GetNode();
    // A tween left from an earlier showing would go on scaling the badge, so it is ended before
    // the scale is reset.
    Tween::Kill(node);
    node.Scale = Vec2{1};
    // Icons count from zero and ranks from 1: on reaching rank 3 the old badge is icon 1 and the
    // new one icon 2. Rank 1 has none before it, so the index is held at 0.
    badge.SetSprite(UISprite::GetTownRankIcon(std::max(townLevel - 2, 0)));
    co_await Seconds(SWAP_DELAY);
    Tween::Scale(node, SHRUNK, SHRINK_SECONDS).Ease(eEase::OutCubic);
    co_await Seconds(SHRINK_SECONDS);
    // The wait lasted as long as the shrinking, so the picture changes at its smallest. Ending the
    // old tween keeps it from contending with the growth.
    Tween::Kill(node);
    badge.SetSprite(UISprite::GetTownRankIcon(townLevel - 1));
    Tween::Scale(node, 1.f, GROW_SECONDS).Ease(eEase::OutCubic);
    SoundMgr::Instance().PlayUISFX(eUISFX::RankUp);
}
