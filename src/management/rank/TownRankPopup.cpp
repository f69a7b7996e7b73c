/*
 * Fills the town's rank page from the saved wallet and town records each time it is shown. Nothing
 * here listens for later changes, so the figures stay as they were at the moment of opening.
 */
#include "management/rank/TownRankPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "management/rank/RankPlate.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(TownRankPopup);

void UIPopups::ShowTownRankPopup() {
    Show<TownRankPopup>();
}

void TownRankPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_plate, img_expFill, txt_exp, txt_siteCnt, txt_facilityCnt, txt_expansionCnt, txt_totalHonor);
}

void TownRankPopup::OnShown() {
    Popup::OnShown();
    const WealthData& wallet = *DataMgr::Instance().Wealth;
    const InGameData& town = *DataMgr::Instance().InGame;
    _plate->Show(wallet.TownLevel);
    img_expFill->SetValue(RankPlate::HonorShare());
    // The table counts from zero and ranks from 1, hence the minus one: at rank 3 the need is
    // entry 2. The top rank is tested first, so it shows "Max" without a table lookup.
    txt_exp->SetText(
        wallet.IsTownLevelMax()
            ? "Max"
            : StrUtil::OutOf(wallet.RemainingHonor, WealthData::TOWNLEVEL_NEED_HONOR.at(wallet.TownLevel - 1)));
    txt_siteCnt->SetText(StrUtil::OutOf(town.GetSumFloorStoreCnt(), InGameData::GetSumFloorStoreMaxCnt()));
    txt_facilityCnt->SetText(StrUtil::OutOf(town.GetSumFacilityOpenCnt(), ToInt(eFacility::Max)));
    txt_expansionCnt->SetText(StrUtil::OutOf(town.ExpansionStep, InGameData::MAX_EXPANSION));
    txt_totalHonor->SetText(StrUtil::Grouped(static_cast<long long>(wallet.TotalHonor())));
}
