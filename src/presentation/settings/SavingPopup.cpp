/*
 * Puts the game into a low-power state while the popup is shown. OnShown and OnHidden mirror each
 * other: what one hides, slows or moves, the other restores, so a step added to one needs its
 * counterpart. In between, a per-second event refreshes the texts and shifts them now and then,
 * and holding the button runs a countdown that ends by removing the popup.
 */
#include "presentation/settings/SavingPopup.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/FrameRate.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/device/Device.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/flights/NotPickedUpCashEffect.h"
#include "presentation/hud/UIMain.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(SavingPopup);

namespace {

constexpr float HOLD_SECONDS = 3;
constexpr int SAVING_FRAME_RATE = 15;
constexpr int SAVING_RENDER_INTERVAL = 3;
/// Where there is nothing to draw.
constexpr Vec2 PARKED_CAMERA{0, 100};

// Off reads the player's stored rate afresh and sets the render interval back to 1, so nothing has
// to be remembered on the way in.
void SetLowPower(bool on) {
    Application::Instance().TargetFrameRate = on ? SAVING_FRAME_RATE : FrameRate::Stored();
    Application::Instance().RenderInterval = on ? SAVING_RENDER_INTERVAL : 1;
}

// Gives a reference, so that OnShown can swap the position in place and OnHidden can assign to it.
Vec2& CameraPosition() {
    return CameraMgr::Instance().MainCamera().GetNode().Position;
}

/// The half of the day in the reader's own words: AM or 오전.
std::string ClockText(DateTime time) {
    // The hour is turned to the 12-hour clock: 0 gives (0 + 11) % 12 + 1 = 12, 12 gives 12 and 13
    // gives 24 % 12 + 1 = 1. Minutes are padded, so five past shows as 05.
    return fmt::format("{} {}:{:02}", StrUtil::ToI2(time.Hour() < 12 ? "ClockAM" : "ClockPM"),
                       (time.Hour() + 11) % 12 + 1, time.Minute());
}

/// Empty on a machine that has no battery.
std::string BatteryText() {
    const Device& device = Device::Instance();
    const std::optional<float> level = device.BatteryLevel();
    if (!level) return {};
    // The level is a fraction, so 0.87 shows as 87%.
    const std::string text = fmt::format("{} {:.0f}%", StrUtil::ToI2("Battery"), *level * 100);
    return device.IsCharging() ? fmt::format("{} ({})", text, StrUtil::ToI2("Charging")) : text;
}

}  // namespace

void UIPopups::ShowSavingPopup() {
    ShowOver<SavingPopup>();
}

void SavingPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(rt_objs, txt_day, txt_time, txt_battery, txt_cash, txt_notPickedUpCash, txt_returnToGame,
         img_returnToGameFill);
    BIND_HANDLER(PressDownReturnToGame);
    BIND_HANDLER(PressUpReturnToGame);
}

void SavingPopup::OnShown() {
    // Called once by hand so that the texts are right at once, not only after the first tick. This
    // call also counts towards the next move of the block.
    UpdateVariableUI(TimeMgr::Now());
    TimeMgr::Instance().UpdateCurrentTimePerSec.AddOnce(this, &SavingPopup::UpdateVariableUI);
    UIMain::Instance().HideMainUI();
    GoUpWealthEffect::Instance().SetEffectActive(false);
    NotPickedUpCashEffect::Instance().SetEffectActive(false);
    PopupMgr::Instance().SetPossibleClickBackBtn(false);
    SetLowPower(true);
    // The old position is kept and the camera parked in one step; OnHidden needs that position to
    // bring the view back.
    _mainCameraPos = std::exchange(CameraPosition(), PARKED_CAMERA);
    ShowHoldTime(HOLD_SECONDS);
}

void SavingPopup::OnHidden() {
    TimeMgr::Instance().UpdateCurrentTimePerSec.Remove(this, &SavingPopup::UpdateVariableUI);
    UIMain::Instance().ShowMainUI();
    GoUpWealthEffect::Instance().SetEffectActive(true);
    NotPickedUpCashEffect::Instance().SetEffectActive(true);
    PopupMgr::Instance().SetPossibleClickBackBtn(true);
    SetLowPower(false);
    CameraPosition() = _mainCameraPos;
}

void SavingPopup::UpdateVariableUI(DateTime cur) {
    const DataMgr& data = DataMgr::Instance();
    txt_day->SetText(fmt::format("{}. {}. {}", cur.Year(), cur.Month(), cur.Day()));
    txt_time->SetText(ClockText(cur));
    txt_battery->SetText(BatteryText());
    txt_cash->SetText(StrUtil::CashIcon + ConvertUnit::ToCash(data.Wealth->Cash));
    txt_notPickedUpCash->SetText(StrUtil::CashIcon + ConvertUnit::ToCash(data.InGame->GetTotalNotPickedUpCash()));
    // MoveBlock sets the count to 120 again, so the block moves once in 120 calls. Opening the
    // popup does not reset it: the count goes on from where it stopped.
    if (--_moveRemainedTime == 0) MoveBlock();
}

// Texts that never moved would burn into some screens.
void SavingPopup::MoveBlock() {
    _moveRemainedTime = SECONDS_BETWEEN_MOVES;
    // The front position is taken and then sent to the back, so the block goes round its four
    // offsets and starts again.
    rt_objs->Position = _objsPoses.front();
    std::ranges::rotate(_objsPoses, _objsPoses.begin() + 1);
}

void SavingPopup::PressDownReturnToGame() {
    Restart(cor_pressReturnToGame, CountDown());
}

void SavingPopup::PressUpReturnToGame() {
    cor_pressReturnToGame.Stop();
    ShowHoldTime(HOLD_SECONDS);
    SetLowPower(true);
}

Routine SavingPopup::CountDown() {
    // The player's own frame rate returns for the hold, so the shrinking fill is not drawn at the
    // saving rate.
    SetLowPower(false);
    // Counts elapsed time, not frames, so the hold lasts three seconds at any frame rate.
    for (Ticks left = ToTicks(HOLD_SECONDS); left > 0; left -= FrameClock::Instance().Delta()) {
        ShowHoldTime(static_cast<float>(ToSeconds(left)));
        co_await NextFrame();
    }
    RemovePopup();
}

void SavingPopup::ShowHoldTime(float seconds) {
    // The text rounds to the nearest second while the fill follows the exact time: with 1.2
    // seconds left it says 1 and the fill stands at 0.4.
    txt_returnToGame->SetText(StrUtil::ToI2("ReturnToGame@", std::lround(seconds)));
    img_returnToGameFill->FillAmount = seconds / HOLD_SECONDS;
}
