/*
 * Draws a level and fee with their next values, and keeps the button's look in step with the cash.
 * Show stores the price, and CheckCanLevelUp compares it with the wallet, both at the end of Show
 * and on cash updates while the sheet is enabled. Buying is left to the owner of the sheet.
 */
#include "management/floors/LevelSheet.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/widgets/PriceTag.h"

REGISTER_COMPONENT(LevelSheet);

void LevelSheet::Bind(Binder& bind) {
    BIND(txt_levelName, txt_feeName, txt_prevLevel, txt_nextLevel, txt_prevFee, txt_nextFee, txt_feeGap, txt_levelCost,
         btn_levelUp, _levelUpBtnNotice);
}

void LevelSheet::OnEnable() {
    DataMgr::Instance().Wealth->OnUpdateCash.Add(this, &LevelSheet::CheckCanLevelUp);
}

void LevelSheet::OnDisable() {
    DataMgr::Instance().Wealth->OnUpdateCash.RemoveAll(this);
}

void LevelSheet::SetNames(std::string level, std::string fee) {
    txt_levelName->SetText(std::move(level));
    txt_feeName->SetText(std::move(fee));
}

void LevelSheet::Show(const Figures& figures) {
    _cost = figures.Cost;
    txt_prevLevel->SetText(fmt::format("Lv. {}", figures.Level));
    txt_nextLevel->SetText(fmt::format("Lv. {}", figures.Level + 1));
    txt_prevFee->SetText(figures.FeeIcon + ConvertUnit::ToCash(figures.Fee));
    txt_nextFee->SetText(figures.FeeIcon + ConvertUnit::ToCash(figures.NextFee));
    // The gap is worked out from the two fees: 120 now and 150 next make 30.
    txt_feeGap->SetText(fmt::format("(+{})", ConvertUnit::ToCash(figures.NextFee - figures.Fee)));
    txt_levelCost->SetText(PriceTag::Cash(_cost));
    // Has to follow the change of _cost, or the button would be judged by the previous price.
    CheckCanLevelUp();
}

void LevelSheet::CheckCanLevelUp() {
    const bool affordable = DataMgr::Instance().Wealth->IsEnoughCash(_cost);
    PriceTag::ShowAffordable(*btn_levelUp, affordable);
    _levelUpBtnNotice->SetActive(affordable);
}
