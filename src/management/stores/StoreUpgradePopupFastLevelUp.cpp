/*
 * Scans the stores for the open one with the lowest GetUpgradeCost(0) and passes it to the
 * inherited Show. The list must not be empty, and on equal costs the earlier store stays.
 */
#include "management/stores/StoreUpgradePopupFastLevelUp.h"

#include "model/save/DataMgr.h"
#include "model/stores/StoreTypeData.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"

REGISTER_COMPONENT(StoreUpgradePopupFastLevelUp);

void StoreUpgradePopupFastLevelUp::SetFastLevelUpData() {
    auto& stores = DataMgr::Instance().InGame->StoreTypes->Stores;
    // The first store type is open from the start.
    StoreTypeData* cheapest = &stores.front();
    for (StoreTypeData& store : stores) {
        if (store.IsOpen() && store.GetUpgradeCost(0) < cheapest->GetUpgradeCost(0)) cheapest = &store;
    }
    Show(*cheapest);
}
