#include "rewards/capture/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/time/TimeMgr.h"
#include "foundation/util/Util.h"
#include "model/quests/AdditionalData.h"
#include "model/quests/GameEvents.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "platform/device/Device.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/hud/UIMgr.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/sound/SoundMgr.h"
#include "town/customers/CustomerController.h"

REGISTER_COMPONENT(ScreenCapture);

namespace {

constexpr int REWARD_COEF = 40;
constexpr int COINS = 5;
constexpr float PICTURE_SCALE = 0.75f;
constexpr float DEVELOP_SECONDS = 0.15f;

constexpr Vec2 OVERDUE_DELAY{20, 25};
constexpr float RETRY_SECONDS = 10;
constexpr int FLOORS_WORTH_A_PICTURE = 3;
constexpr float FLOOR_CHECK_SECONDS = 30;

}  // namespace

void ScreenCapture::Bind(Binder& bind) {
    BIND(_captureObj, _shareObj, _rewardObj, txt_reward, img_capturedScreen);
    BIND_HANDLER(OnClickCapture);
    BIND_HANDLER(OnClickShare);
    BIND_HANDLER(OnClickClose);
}

void ScreenCapture::Init() {
    CustomerController::Instance().OnCameraBalloonGone.Add(this, &ScreenCapture::PlayProcess);
    PlayProcess();
}

void ScreenCapture::PlayProcess() {
    constexpr Vec2 DELAY = AdditionalData::SCREENCAPTUREBALLOON_DELAY;
    const TimeSpan waited =
        std::max(TimeMgr::Now() - DataMgr::Instance().Additional->LastShowedScreenCaptureBalloonTime, TimeSpan{});
    const float delay = Random::Range(DELAY.x, DELAY.y) - static_cast<float>(waited.TotalSeconds());
    Restart(cor_cycle, Cycle(delay < 0 ? Random::Range(OVERDUE_DELAY.x, OVERDUE_DELAY.y) : delay));
}

Routine ScreenCapture::Cycle(float delay) {
    co_await Seconds(delay);
    while (MiniGameLink::IsPlaying()) co_await Seconds(RETRY_SECONDS);
    while (DataMgr::Instance().InGame->Sites[0].BuiltFloorNum < FLOORS_WORTH_A_PICTURE)
        co_await Seconds(FLOOR_CHECK_SECONDS);
    while (!CustomerController::Instance().ShowRandomScreenCaptureBalloon()) co_await Seconds(RETRY_SECONDS);
}

void ScreenCapture::ShowCaptureBtn(bool withReward) {
    _bCaptureOn = true;
    _captureObj->SetActive(true);
    _rewardObj->SetActive(withReward);
    txt_reward->SetText(StrUtil::GetAssetIconValueTxt(eAsset::Cash, REWARD_COEF));
    UIMgr::Instance().HideUI();
}

void ScreenCapture::OnClickCapture() {
    _captureObj->SetActive(false);
    img_capturedScreen->SetSprite(Display::Instance().Snapshot(PICTURE_SCALE));
    UIMgr::Instance().ShowUI();
    SoundMgr::Instance().PlayUISFX(eUISFX::ScreenshotCapture);
    After(DEVELOP_SECONDS, [this] { ShowShareBtn(); });
    if (_rewardObj->IsActiveSelf()) PayReward();
}

void ScreenCapture::PayReward() {
    _rewardObj->SetActive(false);
    Util::AddItemShowEffect(eAsset::Cash, REWARD_COEF, txt_reward->GetNode().WorldPosition(), COINS);
    GameEvents::Instance().OnCaptureWithCustomer.Raise(1);
    DataMgr::Instance().Additional->OnScreenCaptureWithCustomerCnt();
}

void ScreenCapture::ShowShareBtn() {
    _shareObj->SetActive(true);
    SoundMgr::Instance().PlayUISFX(eUISFX::Screenshot);
}

void ScreenCapture::OnClickShare() {
    Device& device = Device::Instance();
    const std::filesystem::path file =
        device.PicturesFolder() / ("Brindlemoor_" + Util::GetMailKey(TimeMgr::Now()) + ".jpg");
    if (Display::Instance().SaveSnapshot(file)) {
        device.Share(file, {});
    } else {
        Log::Warning("The picture could not be written to {}", file.string());
    }
}

void ScreenCapture::OnClickClose() {
    _captureObj->SetActive(false);
    _shareObj->SetActive(false);
    _bCaptureOn = false;
    UIMgr::Instance().ShowUI();
    OnCloseScreenCapture.Raise();
}
