/*
 * Runs a repeating wait for a customer's camera balloon, and the view in which the player takes,
 * saves and shares a picture. PlayProcess starts the wait and Cycle ends once a balloon is shown;
 * the OnCameraBalloonGone event then starts the next wait. The view goes from ShowCaptureBtn
 * through OnClickCapture and a short delay to ShowShareBtn, and OnClickClose can end it at any
 * stage. Whether a picture pays is kept only in the active state of _rewardObj.
 */
#include "rewards/capture/ScreenCapture.h"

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
#include "model/sites/SiteData.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "platform/device/Device.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/hud/UIMgr.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/sound/SoundMgr.h"
#include "town/customers/CustomerController.h"

REGISTER_COMPONENT(ScreenCapture);

namespace {

/// The least and the most seconds until a balloon that is overdue.
constexpr Vec2 OVERDUE_DELAY{20, 25};
constexpr float RETRY_SECONDS = 10;
constexpr int NEEDED_FLOORS = 3;
constexpr float FLOORS_RETRY_SECONDS = 30;
/// Of the screen's width and height.
constexpr float PICTURE_SCALE = 0.75f;
constexpr float SHUTTER_SECONDS = 0.15f;

/// Named for when it was taken. A second picture in the same second gets a number, so that none replaces another.
std::filesystem::path FreeName(const std::filesystem::path& folder, DateTime taken) {
    const std::string stem = "Brindlemoor_" + Util::GetMailKey(taken);
    std::filesystem::path file = folder / (stem + ".jpg");
    // The bare name is tried first, then the same stem with _2, _3 and so on until one is free.
    for (int copy = 2; std::filesystem::exists(file); ++copy)
        file = folder / (stem + '_' + std::to_string(copy) + ".jpg");
    return file;
}

Tween Pulse(Node& node) {
    // An earlier pulse may have been killed halfway, so the node goes back to full size before the
    // next one starts.
    node.Scale = Vec2{1};
    return Tween::Sequence(node)
        .Append(Tween::Scale(node, 0.97f, 0.2f))
        .Append(Tween::Scale(node, 1.04f, 0.3f))
        .Append(Tween::Scale(node, 1.f, 0.3f))
        .AppendInterval(1)
        .Loops(Tween::FOREVER);
}

}  // namespace

void ScreenCapture::Bind(Binder& bind) {
    BIND(_cover, _captureObj, _shareObj, _rewardObj, txt_reward, img_capturedScreen);
    BIND_HANDLER(OnClickCapture);
    BIND_HANDLER(OnClickShare);
    BIND_HANDLER(OnClickClose);
}

void ScreenCapture::Init() {
    CustomerController::Instance().OnCameraBalloonGone.Add(this, &ScreenCapture::PlayProcess);
    PlayProcess();
}

void ScreenCapture::PlayProcess() {
    constexpr Vec2 USUAL = AdditionalData::SCREENCAPTUREBALLOON_DELAY;
    // Held at zero or more, so that a clock behind the stored time cannot stretch the wait beyond
    // the usual range.
    const TimeSpan sinceLast =
        std::max(TimeMgr::Now() - DataMgr::Instance().Additional->LastShowedScreenCaptureBalloonTime, TimeSpan{});
    // Time already passed counts towards the wait. If the roll is 300 seconds and the last balloon
    // was 120 seconds ago, 180 remain; if it was 400 seconds ago the result is negative, and a
    // fresh roll of 20 to 25 seconds replaces it.
    float delay = Random::Range(USUAL.x, USUAL.y) - static_cast<float>(sinceLast.TotalSeconds());
    if (delay < 0) delay = Random::Range(OVERDUE_DELAY.x, OVERDUE_DELAY.y);
    Restart(cor_cycle, Cycle(delay));
}

Routine ScreenCapture::Cycle(float delay) {
    co_await Seconds(delay);
    while (MiniGameLink::IsPlaying()) co_await Seconds(RETRY_SECONDS);
    // Only the first site counts. It is polled because the player may build while this waits: with
    // two floors it looks again every 30 seconds.
    while (DataMgr::Instance().InGame->Sites.front().BuiltFloorNum < NEEDED_FLOORS) {
        co_await Seconds(FLOORS_RETRY_SECONDS);
    }
    while (!CustomerController::Instance().ShowRandomScreenCaptureBalloon()) co_await Seconds(RETRY_SECONDS);
}

bool ScreenCapture::IsCaptureOn() const {
    return _cover->IsActiveSelf();
}

void ScreenCapture::ShowCaptureBtn(bool withReward) {
    _cover->SetActive(true);
    _captureObj->SetActive(true);
    UIMgr::Instance().HideUI();
    // Set in both cases, since OnClickCapture reads this node's state to decide whether to pay.
    _rewardObj->SetActive(withReward);
    if (!withReward) return;
    txt_reward->SetText(StrUtil::GetAssetIconValueTxt(eAsset::Cash, REWARD_COEF));
    seq_balloon = Pulse(*_rewardObj);
}

void ScreenCapture::OnClickCapture() {
    _captureObj->SetActive(false);
    Display& display = Display::Instance();
    // Rounded down to whole pixels: a width of 1170 gives 877.5 and so 877.
    img_capturedScreen->SetSprite(display.Snapshot(glm::floor(display.Size * PICTURE_SCALE)));
    // The print keeps the screen's shape.
    Node& print = img_capturedScreen->GetNode();
    // The height stays and only the width is derived: a print 600 high on a screen of 1600 by 800
    // becomes 1200 wide.
    print.Layout.Size.x = print.Layout.Size.y * display.Size.x / display.Size.y;

    UIMgr::Instance().ShowUI();
    SoundMgr::Instance().PlayUISFX(eUISFX::ScreenshotCapture);
    After(SHUTTER_SECONDS, [this] { ShowShareBtn(); });
    if (_rewardObj->IsActiveSelf()) GrantReward();
}

void ScreenCapture::GrantReward() {
    // This also clears the mark that OnClickCapture tests, so one opening of the view pays at most
    // once.
    _rewardObj->SetActive(false);
    // The pulse loops for ever and has to be ended by hand.
    seq_balloon.Kill();
    Util::AddItemShowEffect(eAsset::Cash, REWARD_COEF, txt_reward->GetNode().WorldPosition(),
                            WealthData::REWARD_ICON_CNT);
    GameEvents::Instance().OnCaptureWithCustomer.Raise(1);
    DataMgr::Instance().Additional->OnScreenCaptureWithCustomerCnt();
}

void ScreenCapture::ShowShareBtn() {
    _shareObj->SetActive(true);
    SoundMgr::Instance().PlayUISFX(eUISFX::Screenshot);
}

void ScreenCapture::OnClickShare() {
    Device& device = Device::Instance();
    const std::filesystem::path file = FreeName(device.PicturesFolder(), TimeMgr::DeviceTime());
    if (Display::Instance().SaveSnapshot(file)) {
        // A desktop opens the picture elsewhere, if at all, so the player is told where it went.
        UIMessages::ShowDefaultMessage(StrUtil::ToI2("CaptureSaved"));
        // Shared only after a successful save, because sharing works on the written file.
        device.Share(file);
    } else {
        UIMessages::ShowDefaultMessage(StrUtil::ToI2("CaptureNotSaved"));
    }
}

void ScreenCapture::OnClickClose() {
    // Without this, closing within the 0.15 seconds after the shutter would let ShowShareBtn turn
    // on the share part of a closed view.
    CancelDelayedCalls();
    for (Node* part : {_captureObj, _shareObj, _cover}) part->SetActive(false);
    // Needed when the view closes before a picture is taken; after a picture OnClickCapture has
    // already brought the HUD back.
    UIMgr::Instance().ShowUI();
    seq_balloon.Kill();
    // Raised last, so that listeners find IsCaptureOn already false.
    OnCloseScreenCapture.Raise();
}
