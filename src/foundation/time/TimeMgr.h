#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Services.h"
#include "foundation/time/DateTime.h"

/// The trusted clock: network time, carried on by a one-second tick, with the daily reset at 09:00.
class TimeMgr final : public Behaviour, public Service<TimeMgr> {
public:
    static constexpr TimeSpan DailyResetTime{9LL * 3'600'000};

    /// Not set until the first answer, or the first failure.
    DateTime CurrentTime;

    /// Raised on every tick, in this order.
    Event<> DecreaseTimePerSec;
    Event<DateTime> UpdateCurrentTimePerSec;
    Event<const std::string&> UpdateRemainingResetTimePerSec;
    /// Raised with the frame's seconds. Subscribe through AddDecreasePerFrameEvent.
    Event<float> DecreaseTimePerFrame;
    Event<> OnBreakApplicationPause;
    /// A second after the first time answer that follows a resume, once the daily reset has caught up.
    Event<> OnBreakApplicationUnpause;
    /// DataMgr listens, and resets the records.
    Event<> OnDailyReset;
    /// When the reset last ran. DataMgr supplies it.
    std::function<DateTime()> LastDailyResetTime;

    static DateTime Now() { return Instance().CurrentTime; }
    /// The device's own clock, which the player can set.
    static DateTime DeviceTime();

    void Init();
    void StartTimeCorrection();
    void CalculateDailyResetTime();
    void CheckDailyResetOnStart();
    /// Shifts the clock, as if the game had been away that long.
    void AddTestCurrentTime(TimeSpan addTime);

    template <class Owner, class Handler>
    void AddDecreasePerFrameEvent(Owner* owner, Handler handler) {
        DecreaseTimePerFrame.Add(owner, handler);
        if (!cor_decreaseTimePerFrame) Restart(cor_decreaseTimePerFrame, DecreaseTimePerFrameProcess());
    }

private:
    Routine ThreadLoop(Action successEvent);
    void InitNTPTime(const Action& successEvent);
    Routine TimeCorrection();
    Routine DecreaseTimePerFrameProcess();
    void OnApplicationPause(bool paused);
    void Resynchronise();
    void ApplicationUnpauseEvent();

    double _remainingTime_DailyReset = 0;
    bool _bInit = false;
    bool _bThreadWorking = false;
    TimeSpan _testAddTime;
    TaskHandle cor_threadLoop;
    TaskHandle cor_timeCorrection;
    TaskHandle cor_decreaseTimePerFrame;
};
