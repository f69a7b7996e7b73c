/*
 * Shows a rank's badge, number and name, and works out how full the bar towards the next rank is.
 */
#include "management/rank/RankPlate.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(RankPlate);

void RankPlate::Bind(Binder& bind) {
    BIND(img_rank, txt_rank, txt_rankName);
}

void RankPlate::Show(int townLevel) {
    // Levels count from 1 and icons from 0.
    img_rank->SetSprite(UISprite::GetTownRankIcon(townLevel - 1));
    txt_rank->SetText(StrUtil::ToI2("@TownRank", townLevel));
    txt_rankName->SetText(StrUtil::ToI2(fmt::format("TownRankName{}", townLevel)));
}

float RankPlate::HonorShare() {
    const WealthData& wallet = *DataMgr::Instance().Wealth;
    return HonorShare({wallet.TownLevel, wallet.RemainingHonor});
}

float RankPlate::HonorShare(const WealthData::Rank& rank) {
    // The top rank has nothing left to fill, so its bar is full and the table is not consulted.
    if (rank.Level >= WealthData::MAX_TOWN_LEVEL) return 1;
    // Level 3 reads entry 2: with 50 remaining and a need of 200, the share is 0.25.
    return static_cast<float>(rank.Remaining) / static_cast<float>(WealthData::TOWNLEVEL_NEED_HONOR.at(rank.Level - 1));
}
