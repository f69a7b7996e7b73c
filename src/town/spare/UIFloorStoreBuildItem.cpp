/*
 * Shows one floor's name, cost and state in a row, and starts the building when its button is
 * clicked. SetInfo comes first, as CheckState and OnClickBuild use the record and the cost that it
 * stores. CheckState then picks one of three looks from the caller's flag and the record.
 */
#include "town/spare/UIFloorStoreBuildItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/sites/SiteTable.h"
#include "model/stores/FloorStoreData.h"
#include "model/wealth/WealthData.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "town/construction/SiteConstructionParent.h"

REGISTER_COMPONENT(UIFloorStoreBuildItem);

void UIFloorStoreBuildItem::Bind(Binder& bind) {
    BIND(img_BG, btn_build, _buildCompleteObj, _lockParent, _constructionTimeParent);
    BIND(txt_lockCondition, txt_floorName, txt_constructionTime, txt_buildCost);
    bind.Attribute("open-color", _openColor);
    bind.Attribute("locked-color", _lockedColor);
    BIND_HANDLER(OnClickBuild);
}

void UIFloorStoreBuildItem::SetInfo(FloorStoreData& data) {
    _floorStoreData = &data;
    _buildCost = SiteTable::GetConstructionCost(data.SiteIdx, data.FloorIdx);
    const TimeSpan time = SiteTable::GetConstructionTime(data.SiteIdx, data.FloorIdx);
    txt_floorName->SetText(data.FloorName());
    txt_constructionTime->SetText(StrUtil::GetIconText(eIconTxt::Timer) + time.ToString());
    txt_buildCost->SetText(ConvertUnit::ToCash(_buildCost));
}

void UIFloorStoreBuildItem::CheckState(bool buildableOrBuilt) {
    // A locked floor does not count as built whatever its record says. Flag true and built shows
    // the complete mark, true and not built the button, and false the lock.
    const bool built = buildableOrBuilt && _floorStoreData->IsBuilt();
    img_BG->Tint = buildableOrBuilt ? _openColor : _lockedColor;
    _buildCompleteObj->SetActive(built);
    _constructionTimeParent->SetActive(built);
    btn_build->SetActive(buildableOrBuilt && !built);
    // Reflects the cash at this moment only, which is why OnClickBuild asks the wallet again.
    btn_build->SetInteractable(DataMgr::Instance().Wealth->IsEnoughCash(_buildCost));
    _lockParent->SetActive(!buildableOrBuilt);
    if (buildableOrBuilt) return;

    // Floor 2 names floor 1 here. Floor 0 has none below it, so the caller must pass true for it,
    // or at() throws.
    const std::string below = _floorStoreData->ParentSite.Floors.at(_floorStoreData->FloorIdx - 1).FloorName();
    txt_lockCondition->SetText(StrUtil::ToI2("OpensAfterFloor", below));
}

void UIFloorStoreBuildItem::OnClickBuild() {
    WealthData& wallet = *DataMgr::Instance().Wealth;
    // Too little cash ends the click here: nothing is spent, and the popup tells the cost.
    if (!wallet.IsEnoughCash(_buildCost)) return UIPopups::ShowDontHaveEnoughCashPopup(_buildCost);

    PopupMgr::Instance().RemovePopup();
    // StartBuild is handed to the wallet as the callback of the payment, not called directly from
    // here.
    wallet.SubtractCash(_buildCost, [this] { _floorStoreData->ParentSite.StartBuild(); });
    SiteConstructionParent::Instance().PlayConstruction(_floorStoreData->ParentSite);
}
