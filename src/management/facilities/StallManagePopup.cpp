/*
 * Shows one stall's level, fees and upgrade cost, and pages between stalls. Init points Data at a
 * stall and fills in what stays fixed for it, while UpdateVariableUI repaints the figures that a
 * level-up changes. The level-up button works on Data too, so paging also changes what it buys.
 */
#include "management/facilities/StallManagePopup.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "management/floors/LevelSheet.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/StallData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(StallManagePopup);

namespace {

auto& Stalls() {
    return DataMgr::Instance().InGame->Facility->Stalls;
}

}  // namespace

void UIPopups::ShowStallManagePopup(StallData& stall) {
    Show<StallManagePopup>([&stall](StallManagePopup& popup) { popup.Init(stall); });
}

void StallManagePopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(img_stallIcon, txt_currentStallName);
    BIND_HANDLER(OnClickNext);
    BIND_HANDLER(OnClickPrev);
    bind.ByClass(_sheet);
    _pager.Bind(bind);
}

void StallManagePopup::Init(StallData& stall) {
    Data = &stall;
    img_stallIcon->SetSprite(FacilitySprite::GetFacility(stall.Type));
    txt_currentStallName->SetText(stall.Name());
    _sheet->SetNames(stall.Name() + " " + StrUtil::ToI2("Level"), stall.Name() + " " + StrUtil::ToI2("Fee"));
    const int next = stall.Idx + 1;
    // The bounds test comes first, so the last stall never reads past the list: with 5 stalls,
    // index 4 gives next = 5 and stops there. An unbuilt neighbour is not offered either.
    _pager.Show(stall.Idx, next < std::ssize(Stalls()) && Stalls()[next].IsBuilt());
    UpdateVariableUI();
}

void StallManagePopup::UpdateVariableUI() {
    _sheet->Show({.Level = Data->Level,
                  .FeeIcon = StrUtil::GetIconText(eIconTxt::Leaf),
                  .Fee = Data->CalculatedFee,
                  .NextFee = Data->GetAddLevelFee(1),
                  .Cost = Data->LevelUpCost});
}

void StallManagePopup::OnClickNext() {
    // No bounds check here: the step relies on the pager offering only neighbours that exist.
    Init(Stalls()[Data->Idx + 1]);
}

void StallManagePopup::OnClickPrev() {
    Init(Stalls()[Data->Idx - 1]);
}
