#pragma once

#include <thread>

#include "engine/core/Scheduler.h"

/// Runs frames until something that takes real time has happened. False if it never does.
inline bool Eventually(auto hasHappened) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (!hasHappened()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        Scheduler::Instance().RunFrames(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}
