/*
 * Shows the player's version beside the store's and counts down to Quit. SetInfo fills in the
 * texts, hooks DecreaseTime to the per-second event and saves; the store button reaches Quit
 * early.
 */
#include "presentation/account/VersionUpdatePopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/DataMgr.h"
#include "platform/device/Device.h"
#include "platform/settings/Settings.h"
#include "presentation/account/FinalPopups.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(VersionUpdatePopup);

void UIPopups::ShowVersionUpdatePopup(const std::string& curVer, const std::string& storeVer) {
    FinalPopups::Show<VersionUpdatePopup>().SetInfo(curVer, storeVer);
}

void VersionUpdatePopup::Bind(Binder& bind) {
    FinalPopup::Bind(bind);
    BIND(txt_currentVersion, txt_storeVersion, txt_remainingTime);
    BIND_HANDLER(OnClickGoToStore);
}

void VersionUpdatePopup::SetInfo(const std::string& curVer, const std::string& storeVer) {
    txt_currentVersion->SetText(StrUtil::ToI2("CurrentVersion") + " : " + curVer);
    txt_storeVersion->SetText(StrUtil::ToI2("StoreVersion") + " : " + StrUtil::GetColorStr("#325DC1", storeVer));
    // Called by hand so that the time text is filled before the first tick. This costs a second: a
    // fresh popup opens at 59:59, not at the full hour.
    DecreaseTime();
    TimeMgr::Instance().DecreaseTimePerSec.AddOnce(this, &VersionUpdatePopup::DecreaseTime);
    DataMgr::Instance().BothSave();
}

void VersionUpdatePopup::DecreaseTime() {
    _remainingTime -= TimeSpan::FromSeconds(1);
    txt_remainingTime->SetText(StrUtil::ToI2("VersionUpdatePopupDes1", _remainingTime.ToClock()));
    // The call in SetInfo and 3599 ticks after it bring the hour to zero.
    if (_remainingTime <= TimeSpan()) Quit();
}

void VersionUpdatePopup::OnClickGoToStore() {
    Device::Instance().OpenAddress(Settings::Instance().StoreUrl);
    Quit();
}
