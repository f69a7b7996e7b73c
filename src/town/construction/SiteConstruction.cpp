/*
 * Runs the board of one floor under construction, from countdown to opening. OnConstruct takes the
 * site's data, places the board and subscribes to the one-second tick; each tick redraws the time
 * until none is left, then the finished sign pulses and the subscription ends. A tap on that sign
 * completes the floor in the data first and then has the town, staff and customer limits catch up.
 * OnConstruct must come first, since the other steps read `_data`.
 */
#include "town/construction/SiteConstruction.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "foundation/time/TimeSpan.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/staff/StaffData.h"
#include "model/town/InGameData.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/UIPopups.h"
#include "town/customers/CustomerController.h"
#include "town/sites/FloorPlan.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"
#include "town/staff/StaffController.h"

REGISTER_COMPONENT(SiteConstruction);

namespace {

constexpr float MAX_FLASH = 0.5f;
constexpr float FLASH_PER_SECOND = 0.3f;
constexpr float PULSE_SECONDS = 1;
constexpr float BIG_PULSE = 0.95f;
constexpr float SMALL_PULSE = 0.9f;

}  // namespace

void SiteConstruction::Bind(Binder& bind) {
    BIND(btn_finish, _constructionObj, txt_remainingTime, _finishedObj, img_finishedObj, img_finishedMarkObj,
         _bigScaffold);
    BIND_HANDLER(OnClickConstruction);
    BIND_HANDLER(OnClickFinished);
}

std::string SiteConstruction::RemainingTimeText(const SiteData& site) {
    // Time below zero is shown as zero.
    return StrUtil::GetIconText(eIconTxt::Timer) +
           TimeSpan::FromSeconds(std::max(site.RemainingConstructionTime(), 0)).ToClock();
}

bool SiteConstruction::IsBig() const {
    // SiteIdx counts from 0, so indexes 1, 3 and 4 are the second, fourth and fifth sites.
    const int site = _data->SiteIdx;
    return (site == 1 || site == 3 || site == 4) && _data->BuiltFloorNum == 2;
}

void SiteConstruction::OnConstruct(SiteData& data) {
    _data = &data;
    SetActive(true);
    const Vec2 ground = SiteParent::Instance().GetSite(data.SiteIdx).GetNode().WorldPosition();
    GetNode().SetWorldPosition(ground + FloorPlan::FloorPos(data.BuiltFloorNum));
    _bigScaffold->SetActive(IsBig());
    // AddOnce keeps a repeated OnConstruct from subscribing twice. The direct call below fills the
    // board before the first tick, and shows the sign at once if the time has already run out.
    TimeMgr::Instance().DecreaseTimePerSec.AddOnce(this, &SiteConstruction::CheckRemainingTime);
    CheckRemainingTime();
}

void SiteConstruction::CheckRemainingTime() {
    const bool finished = _data->RemainingConstructionTime() <= 0;
    txt_remainingTime->SetText(RemainingTimeText(*_data));
    _constructionObj->SetActive(!finished);
    _finishedObj->SetActive(finished);
    if (!finished) return;
    TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this);
    PlayHitEffect();
}

void SiteConstruction::PlayHitEffect() {
    // Clears any running effect first, so that repeated calls do not stack endless tweens.
    ResetHitEffect();
    Tween::Scale(img_finishedObj->GetNode(), Vec2{1, IsBig() ? BIG_PULSE : SMALL_PULSE}, PULSE_SECONDS)
        .Loops(Tween::FOREVER, eLoop::Yoyo);
    const auto flash = [this](float value) { img_finishedObj->Flash = img_finishedMarkObj->Flash = value; };
    // At 0.3 a second, reaching 0.5 takes about 1.67 seconds, and Yoyo brings it back at the same
    // pace.
    Tween::Value(*this, 0, MAX_FLASH, MAX_FLASH / FLASH_PER_SECOND, flash)
        .Ease(eEase::Linear)
        .Loops(Tween::FOREVER, eLoop::Yoyo);
}

void SiteConstruction::ResetHitEffect() {
    // The flash belongs to this component and the pulse to the picture's node, so each needs its
    // own Kill.
    Tween::Kill(*this);
    Tween::Kill(img_finishedObj->GetNode());
    img_finishedObj->GetNode().Scale = Vec2{1};
}

void SiteConstruction::OnClickConstruction() {
    if (_data->RemainingConstructionTime() > 0) UIPopups::ShowConstructionDecreasePopup(*_data);
}

void SiteConstruction::OnClickFinished() {
    if (MiniGameLink::IsPlaying()) return;
    _data->FinishConstruction();
    SiteParent::Instance().CheckBuildSite(_data->SiteIdx);
    for (const StaffData* staff : _data->Staffs) StaffController::Instance().CheckStaffOn(ToInt(staff->StaffType));
    DataMgr::Instance().InGame->SetMaxCustomerCnt();
    CustomerController::Instance().UpdateMaxEnterCustomerCnt();
    SiteParent::Instance().GetSite(_data->SiteIdx).ShowCreateEffect();
    ResetHitEffect();
    SetActive(false);
}
