/*
 * Links the bonus bar on the screen to its record in the save data. The record's OnShowBar event
 * brings the bar up; collecting it or starting a mini-game hides it and tells the record, each
 * through its own call.
 */
#include "rewards/bonus/BonusCashBarGage.h"

#include "engine/scene/Binder.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(BonusCashBarGage);

namespace {

BonusCashBarData& Record() {
    return DataMgr::Instance().InGame->Facility->BonusCashBar;
}

bool IsTownInView() {
    return !MiniGameLink::IsPlaying() && PopupMgr::Instance().IsStackClean() &&
           UIPopups::Instance().IsOneOffPopupEmpty();
}

}  // namespace

void BonusCashBarGage::Bind(Binder& bind) {
    BIND(btn_bonusBar);
    BIND_HANDLER(OnClickBar);
}

void BonusCashBarGage::Init() {
    // The record gets the function, not its answer, so it can ask again whenever it needs to know.
    Record().IsTownInView = IsTownInView;
    Record().OnShowBar.Add(this, [this] { btn_bonusBar->SetActive(true); });
    // Without a mini-game link there is nothing to listen to, and the bar works on.
    if (MiniGameLink* games = MiniGameLink::Find())
        games->OnPlayMiniGame.Add(this, &BonusCashBarGage::ShutdownBonusCashBar);
}

void BonusCashBarGage::OnCollected() {
    Record().AddDecreaseTimeProcess();
    btn_bonusBar->SetActive(false);
}

void BonusCashBarGage::ShutdownBonusCashBar() {
    // A mini-game puts the bar away uncollected, so no reward is paid here.
    btn_bonusBar->SetActive(false);
    Record().PlayProcessWhenShutdown();
}

void BonusCashBarGage::OnClickBar() {
    UIPopups::ShowBonusCashBarPopup();
}
