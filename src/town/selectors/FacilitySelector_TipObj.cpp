/*
 * Lets the player look into the tip jar and collect from it. A tap that selects the jar fills in
 * the cash text, which the jar's tip event refreshes until deselection. Collecting clears the
 * selection, then opens a popup or pays out at once, depending on how many tips are saved.
 */
#include "town/selectors/FacilitySelector_TipObj.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/save/BaseData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/TipObjData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/UIPopups.h"
#include "town/selectors/FacilitySelectorParent.h"

REGISTER_COMPONENT(FacilitySelector_TipObj);

namespace {

constexpr int DIRECT_COINS = 3;
/// A jar this full earns a bonus.
constexpr double BONUS_SHARE = 0.5;

TipObjData& Jar() {
    return DataMgr::Instance().InGame->Facility->TipObj;
}

}  // namespace

void FacilitySelector_TipObj::Bind(Binder& bind) {
    FacilitySelector::Bind(bind);
    BIND(txt_cash);
    BIND_HANDLER(OnClickGetCash);
}

void FacilitySelector_TipObj::OnClickSelector() {
    FacilitySelector::OnClickSelector();
    // The base call decides whether the tap selected the jar; without a selection no listener is
    // added.
    if (!IsSelected()) return;
    UpdateVariableUI();
    Jar().OnAddTipCash.AddOnce(this, &FacilitySelector_TipObj::UpdateVariableUI);
}

void FacilitySelector_TipObj::OnDeselect() {
    FacilitySelector::OnDeselect();
    Jar().OnAddTipCash.RemoveAll(this);
}

void FacilitySelector_TipObj::UpdateVariableUI() {
    txt_cash->SetText(ConvertUnit::ToCash(Jar().SavedCash()));
}

void FacilitySelector_TipObj::OnClickGetCash() {
    FacilitySelectorParent::Instance().SetSelectedNull();
    TipObjData& jar = Jar();
    // The count decides, not the cash: if the jar took 10 tips, 5 would open the popup, 4 would be
    // paid directly, and 0 would do nothing more.
    if (jar.SavedCnt >= TipObjData::MAX_SAVED_CNT * BONUS_SHARE) {
        UIPopups::ShowGetSavedTipCashPopup();
    } else if (jar.SavedCnt > 0) {
        const Vec2 from = CameraMgr::Instance().GetWorldToScreen(GetNode().WorldPosition());
        GoUpWealthEffect::Instance().ShowEffectToCash(DIRECT_COINS, from, jar.SavedCash());
        jar.ReceiveTipCash();
    }
}
