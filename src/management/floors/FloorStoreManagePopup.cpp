/*
 * Walks through the floors of one site under two tabs. Init sets the site and the floor and then
 * picks a tab; after that, tab clicks and page turns both end in OnChangeFloor, which hands the
 * floor to the open tab and refreshes the title, pager and notice. The selected index is kept in
 * the site picture alone, so the picture has to be moved before anything else is refreshed.
 */
#include "management/floors/FloorStoreManagePopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "management/floors/FloorStoreLevelContent.h"
#include "management/floors/UIFloorStoreManageSite.h"
#include "management/stores/FloorStoreChangeStoreContent.h"
#include "model/conditions/OpenCondition.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/stores/FloorStoreData.h"
#include "model/stores/StoreTypeData.h"
#include "model/stores/StoreTypesData.h"
#include "model/tables/Infos.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/popups/TabBtn.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(FloorStoreManagePopup);

namespace {

/// The first store type that is locked although its conditions hold.
const StoreTypeData* WaitingStoreType() {
    for (const StoreTypeData& store : DataMgr::Instance().InGame->StoreTypes->Stores) {
        if (!store.IsOpen() && Util::IsConditionComplete(store.Info.OpenConditions)) return &store;
    }
    return nullptr;
}

}  // namespace

void UIPopups::ShowFloorStoreManagePopup(SiteData& site, int floorIdx) {
    Show<FloorStoreManagePopup>([&site, floorIdx](FloorStoreManagePopup& popup) { popup.Init(site, floorIdx); });
}

void FloorStoreManagePopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_levelContent, _changeStoreContent, _manageSite, tabBtn_level, tabBtn_changeStore, _noticeLevelTab,
         txt_currentFloorName);
    BIND_HANDLER(OnClickTabBtn);
    BIND_HANDLER(OnClickNextFS);
    BIND_HANDLER(OnClickPrevFS);
    _pager.Bind(bind);
}

void FloorStoreManagePopup::Init(SiteData& site, int floorIdx) {
    _siteData = &site;
    _manageSite->Init(site);
    // Has to come before the first SelectedFloor call below, which reads the index set here.
    _manageSite->ChangeFloorStoreIdx(floorIdx);
    DataMgr::Instance().Wealth->OnUpdateCash.AddOnce(this, &FloorStoreManagePopup::CheckLevelUpNotice);

    const bool hasStore = SelectedFloor().IsStoreNotNone();
    // A vacant floor opens on the change tab anyway, so the search is skipped and the list is not
    // moved to an item.
    const StoreTypeData* waiting = hasStore ? WaitingStoreType() : nullptr;
    OnClickTabBtn(hasStore && !waiting ? eFloorStoreManage::Level : eFloorStoreManage::ChangeStore);
    // Follows OnClickTabBtn, which switches the change tab on and gives it the floor.
    if (waiting) _changeStoreContent->MoveToSiteItem(ToInt(waiting->Info.StoreType));
}

void FloorStoreManagePopup::OnHidden() {
    Popup::OnHidden();
    DataMgr::Instance().Wealth->OnUpdateCash.RemoveAll(this);
    // Both tabs go off, whichever was open; the next Init switches one on again.
    _levelContent->SetActive(false);
    _changeStoreContent->SetActive(false);
}

FloorStoreData& FloorStoreManagePopup::SelectedFloor() const {
    return _siteData->Floors[_manageSite->SelectedFSIdx];
}

void FloorStoreManagePopup::OnClickTabBtn(eFloorStoreManage tab) {
    // Set first, because OnChangeFloor and the notice choose by it.
    CurrentManage = tab;
    const bool level = tab == eFloorStoreManage::Level;
    _levelContent->SetActive(level);
    _changeStoreContent->SetActive(!level);
    tabBtn_level->SetSelected(level);
    tabBtn_changeStore->SetSelected(!level);
    OnChangeFloor();
}

void FloorStoreManagePopup::OnClickNextFS() {
    // The index is not clamped here. The pager offers this button only while a higher built floor
    // exists, and the previous button only above floor 0.
    SelectFloor(_manageSite->SelectedFSIdx + 1);
}

void FloorStoreManagePopup::OnClickPrevFS() {
    SelectFloor(_manageSite->SelectedFSIdx - 1);
}

void FloorStoreManagePopup::SelectFloor(int floorIdx) {
    _manageSite->ChangeFloorStoreIdx(floorIdx);
    OnChangeFloor();
}

void FloorStoreManagePopup::OnChangeFloor() {
    FloorStoreData& floor = SelectedFloor();
    if (CurrentManage == eFloorStoreManage::Level) {
        _levelContent->OnSetFloor(floor);
    } else {
        _changeStoreContent->OnSetFloor(floor);
    }
    txt_currentFloorName->SetText(floor.FloorName());
    // With 3 built floors, index 1 gives 2 < 3 and keeps the next button, while index 2 gives 3 <
    // 3 and hides it.
    _pager.Show(floor.FloorIdx, floor.FloorIdx + 1 < _siteData->BuiltFloorNum);
    CheckLevelUpNotice();
}

void FloorStoreManagePopup::CheckLevelUpNotice() {
    // The notice draws the player to the level tab, so it stays off while that tab is open.
    _noticeLevelTab->SetActive(CurrentManage != eFloorStoreManage::Level &&
                               DataMgr::Instance().Wealth->IsEnoughCash(SelectedFloor().LevelUpCost));
}
