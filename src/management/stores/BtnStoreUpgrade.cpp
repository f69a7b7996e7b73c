/*
 * Keeps a lock on the store upgrade button until the first stall is built, and from then on lets a
 * click open the upgrade popup. The lock only shows the state: a click asks the stall itself.
 */
#include "management/stores/BtnStoreUpgrade.h"

#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "foundation/text/StrUtil.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/FacilityType.h"
#include "model/facilities/StallData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(BtnStoreUpgrade);

namespace {

StallData& FirstStall() {
    return DataMgr::Instance().InGame->Facility->GetStall(eFacility::Stall1);
}

}  // namespace

void BtnStoreUpgrade::Bind(Binder& bind) {
    BIND(_lockBtn);
    BIND_HANDLER(OnClickStoreUpgrade);
}

void BtnStoreUpgrade::Init() {
    // Drawn once by hand, because the event tells only of later builds and the stall may already
    // stand.
    CheckLockBtn();
    FirstStall().OnFacilityBuild.Add(this, &BtnStoreUpgrade::CheckLockBtn);
}

void BtnStoreUpgrade::CheckLockBtn() {
    _lockBtn->SetActive(!FirstStall().IsBuilt());
}

void BtnStoreUpgrade::OnClickStoreUpgrade() {
    if (FirstStall().IsBuilt()) {
        UIPopups::ShowStoreUpgradePopup();
        return;
    }
    // The text still holds a "#" after ToI2, and the stall's name takes its place.
    const std::string message = StrUtil::ToI2("OpenAfter@#Build", StrUtil::ToI2("Facility"));
    UIMessages::ShowDefaultMessage(Replace(message, "#", FirstStall().Name()));
}
