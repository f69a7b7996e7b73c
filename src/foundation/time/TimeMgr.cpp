/*
 * Keeps CurrentTime with two routines: one asks for network time every 60 seconds and overwrites
 * the clock with the answer, the other moves it on by a second per tick and counts down to the
 * daily reset. The countdown holds seconds left, not a deadline, so it is worked out afresh when
 * it runs out and after a resynchronisation. OnDailyReset is raised either by that countdown or by
 * the catch-up after a resynchronisation.
 */
#include "foundation/time/TimeMgr.h"

#include "engine/core/Application.h"
#include "platform/device/Device.h"
#include "platform/time/NetworkTime.h"

namespace {

constexpr double SECONDS_BETWEEN_REQUESTS = 60;

}  // namespace

DateTime TimeMgr::DeviceTime() {
    return DateTime(Device::Instance().Now());
}

void TimeMgr::Init() {
    Application::Instance().OnPause.AddOnce(this, &TimeMgr::OnApplicationPause);
    if (Device::Instance().IsNetworkReachable()) {
        Restart(cor_threadLoop, ThreadLoop({}));
    } else {
        CurrentTime = DeviceTime();
    }
}

Routine TimeMgr::ThreadLoop(Action successEvent) {
    for (;;) {
        // The success event goes with the first request only; later rounds pass an empty one.
        InitNTPTime(std::exchange(successEvent, {}));
        co_await Seconds(SECONDS_BETWEEN_REQUESTS);
    }
}

void TimeMgr::InitNTPTime(const Action& successEvent) {
    // The flag keeps one request in flight at a time, and the answer clears it whether it brought
    // a time or not.
    if (std::exchange(_bThreadWorking, true)) return;
    NetworkTime::Instance().Request([self = Handle(this), successEvent](std::optional<LocalTime> answer) {
        if (!self) return;
        self->_bThreadWorking = false;
        if (answer) {
            self->CurrentTime = DateTime(*answer) + self->_testAddTime;
            Invoke(successEvent);
        } else if (self->CurrentTime == DateTime()) {
            // A failed request leaves a running clock alone; the device's time fills in only while
            // none is set.
            self->CurrentTime = DeviceTime();
        }
    });
}

void TimeMgr::StartTimeCorrection() {
    _bInit = true;
    Restart(cor_timeCorrection, TimeCorrection());
}

Routine TimeMgr::TimeCorrection() {
    for (;;) {
        co_await Seconds(1);
        DecreaseTimePerSec.Raise();
        UpdateCurrentTimePerSec.Raise(CurrentTime);
        CurrentTime = CurrentTime.AddSeconds(1);
        _remainingTime_DailyReset -= 1;
        UpdateRemainingResetTimePerSec.Raise(TimeSpan::FromSeconds(std::trunc(_remainingTime_DailyReset)).ToString());
        if (_remainingTime_DailyReset <= 0) {
            // A time answer may have put the clock back. A reset stamped before nine would be caught up on again.
            CalculateDailyResetTime();
            // With the clock put back to 08:59:50, the new countdown is ten seconds and nothing is
            // raised until it ends.
            if (CurrentTime.TimeOfDay() >= DailyResetTime) OnDailyReset.Raise();
        }
    }
}

Routine TimeMgr::DecreaseTimePerFrameProcess() {
    while (!DecreaseTimePerFrame.IsEmpty()) {
        DecreaseTimePerFrame.Raise(DeltaTime());
        co_await NextFrame();
    }
}

// At 09:00:00 sharp, today's reset is the catch-up's to run; counting down to it as well would run it twice.
void TimeMgr::CalculateDailyResetTime() {
    const DateTime today = CurrentTime.Date() + DailyResetTime;
    // At 08:59:30 this leaves 30 seconds; at 09:00:00 it leaves 86400, until tomorrow's reset.
    _remainingTime_DailyReset = ((CurrentTime >= today ? today.AddDays(1) : today) - CurrentTime).TotalSeconds();
}

void TimeMgr::CheckDailyResetOnStart() {
    const DateTime today = CurrentTime.Date() + DailyResetTime;
    // At 10:00, a last reset stamped yesterday at 09:00 is before today's and is caught up on.
    // Before nine nothing is due, and without a supplier for the last reset the check does
    // nothing.
    if (CurrentTime >= today && LastDailyResetTime && LastDailyResetTime() < today) OnDailyReset.Raise();
}

void TimeMgr::AddTestCurrentTime(TimeSpan addTime) {
    _testAddTime += addTime;
    Resynchronise();
}

void TimeMgr::OnApplicationPause(bool paused) {
    if (paused) {
        OnBreakApplicationPause.Raise();
    } else if (_bInit) {
        Resynchronise();
    }
}

void TimeMgr::Resynchronise() {
    Restart(cor_threadLoop, ThreadLoop([this] { After(1, [this] { ApplicationUnpauseEvent(); }); }));
}

void TimeMgr::ApplicationUnpauseEvent() {
    CalculateDailyResetTime();
    CheckDailyResetOnStart();
    OnBreakApplicationUnpause.Raise();
}
