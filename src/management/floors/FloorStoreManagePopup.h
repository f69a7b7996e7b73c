#pragma once

#include "engine/core/Enum.h"
#include "management/floors/Pager.h"
#include "presentation/popups/Popup.h"

class FloorStoreChangeStoreContent;
class FloorStoreData;
class FloorStoreLevelContent;
class SiteData;
class TabBtn;
class Text;
class UIFloorStoreManageSite;

NAMED_ENUM(eFloorStoreManage, Level, ChangeStore);

/// One site, floor by floor: raise a store's level, or put another store there.
class FloorStoreManagePopup final : public Popup {
public:
    /// Opens on the change tab while the floor is vacant or a store type waits to be unlocked.
    void Init(SiteData& site, int floorIdx);
    UIFloorStoreManageSite& CurrentSite() const { return *_manageSite; }

    FloorStoreLevelContent* _levelContent{};
    FloorStoreChangeStoreContent* _changeStoreContent{};
    eFloorStoreManage CurrentManage = eFloorStoreManage::Level;

private:
    void Bind(Binder& bind) override;
    void OnHidden() override;
    void OnClickTabBtn(eFloorStoreManage tab);
    void OnClickNextFS();
    void OnClickPrevFS();
    void SelectFloor(int floorIdx);
    void OnChangeFloor();
    void CheckLevelUpNotice();
    FloorStoreData& SelectedFloor() const;

    UIFloorStoreManageSite* _manageSite{};
    TabBtn* tabBtn_level{};
    TabBtn* tabBtn_changeStore{};
    Node* _noticeLevelTab{};
    Text* txt_currentFloorName{};
    Pager _pager;
    SiteData* _siteData{};
};
