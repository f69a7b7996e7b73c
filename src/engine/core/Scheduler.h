#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"

/// Resumes the waiting routines, in the order in which they began.
class Scheduler final : public Service<Scheduler> {
public:
    /// Raised first in every frame: where device services hand over the answers that have arrived.
    Event<> OnFrameBegin;
    /// Raised last in every frame, once all that the frame does is done: where the game stores what it changed.
    Event<> OnFrameEnd;

    /// The routine has not run yet: the caller notes it, then resumes it.
    std::shared_ptr<Task> Add(Routine routine);

    void RunDue();
    void RunEndOfFrame();

    /// Whole frames with no scene, for tests and programs that only need the rules.
    void RunFrames(double seconds, int framesPerSecond = 60);

private:
    std::vector<std::shared_ptr<Task>> _tasks;
};
