/*
 * Makes the costume tiles once, at creation, and afterwards only redraws, shows or hides them.
 * Init names the member whose worn costume is marked, and must run before a tile is redrawn or
 * tapped. A tap climbs from the tile to the panel, which opens the costume's page and redraws the
 * tiles when that page closes.
 */
#include "management/staff/SiteStaffManagePopupCostumePanel.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "management/staff/PieceBar.h"
#include "model/costumes/CostumesData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/town/InGameData.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(SiteStaffManagePopupCostumePanelItem);
REGISTER_COMPONENT(SiteStaffManagePopupCostumePanel);

void SiteStaffManagePopupCostumePanelItem::Bind(Binder& bind) {
    BIND(img_BG, _pieces, _equipMark);
    BIND_HANDLER(OnClickItem);
}

void SiteStaffManagePopupCostumePanelItem::UpdateVariableUI(const StaffData& staff) {
    // Only this member counts: a costume worn by somebody else looks unworn here.
    const bool isWorn = Data->MatchedStaff == staff.StaffType;
    _equipMark->SetActive(isWorn);
    img_BG->SetSprite(isWorn ? "pictures/worn" : "pictures/unworn");
    _pieces->Show(*Data, "(MAX)");
}

void SiteStaffManagePopupCostumePanelItem::OnClickItem() {
    GetNode().GetAbove<SiteStaffManagePopupCostumePanel>()->ShowCostumePage(*Data);
}

void SiteStaffManagePopupCostumePanel::Bind(Binder& bind) {
    BIND(_itemPrefab, trs_parent, _scrollRect, _filterMarks);
    BIND_HANDLER(OnShowAll);
    BIND_HANDLER(OnShowCostume);
}

// Each costume keeps a tile of its own, and its mark is read from the record, so that no mark can go astray.
void SiteStaffManagePopupCostumePanel::OnCreate() {
    for (const eCostumeType type : EnumValues<eCostumeType>()) {
        for (CostumeData& costume : DataMgr::Instance().InGame->Costumes->GetCostumes(type)) {
            // The tile keeps a pointer to the record itself, so the records must stay where they
            // are in memory as long as the tiles live.
            _items.emplace_back(&_itemPrefab->Make<SiteStaffManagePopupCostumePanelItem>(*trs_parent))->Data = &costume;
        }
    }
}

void SiteStaffManagePopupCostumePanel::Init(StaffData& staff) {
    _staffData = &staff;
    UpdateVariableUI();
    OnShowAll();
}

void SiteStaffManagePopupCostumePanel::OnShowCostume(eCostumeType type) {
    // The marks are counted from None, so the first one stands for the unfiltered view and the
    // rest follow the order of the enum.
    for (int kind = ToInt(eCostumeType::None); Node * mark : _filterMarks) mark->SetActive(kind++ == ToInt(type));
    for (auto* item : _items) item->SetActive(type == eCostumeType::None || item->Data->CostumeType == type);
    _scrollRect->SetOffset(0);
}

void SiteStaffManagePopupCostumePanel::UpdateVariableUI() {
    // Tiles hidden by the filter are redrawn too, so a change of filter only has to switch them
    // on.
    for (auto* item : _items) item->UpdateVariableUI(*_staffData);
}

void SiteStaffManagePopupCostumePanel::ShowCostumePage(CostumeData& costume) {
    // The callback holds this panel, which must therefore still exist when the costume's page
    // closes.
    UIPopups::ShowCostumeInfoPopup(costume, *_staffData, [this] { UpdateVariableUI(); });
}
