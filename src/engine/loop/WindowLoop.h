#pragma once

#include <chrono>

#include "engine/core/FrameClock.h"
#include "engine/core/Math.h"

union SDL_Event;

/// Runs frames in the display's window at the target rate, turning mouse, fingers and keys into input.
class WindowLoop {
public:
    /// Returns when the application quits or the window is closed.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleWheel(const SDL_Event& event);
    static void HandleFinger(const SDL_Event& event);
    void SetBackground(bool background);
    void FollowWheel();
    Ticks AwaitFrame();

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = Clock::now();
    bool _bInBackground = false;
    bool _bMouseDown = false;
    /// The wheel works two imaginary fingers: how far apart they have yet to move, and are (0 while lifted).
    float _pinchLeft = 0;
    float _pinchSpan = 0;
};
