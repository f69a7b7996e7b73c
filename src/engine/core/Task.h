#pragma once

#include "engine/core/Routine.h"

/// The scheduler's record of one routine: where it stands and what it waits for.
struct Task {
    explicit Task(Routine routine);

    /// Runs to the next wait. A timed wait that it meets counts from `since`.
    void Resume(Ticks since);
    /// From inside, the routine finishes its step and is freed at its next wait.
    void Stop();

    Routine Root;
    std::coroutine_handle<> Innermost;
    Wait::eKind Waiting = Wait::eKind::NextFrame;
    Ticks Due = 0;
    std::int64_t WaitingSinceFrame = 0;
    bool IsInside = false;
    bool IsOver = false;
};
