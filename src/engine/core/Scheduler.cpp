#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Task.h"

std::shared_ptr<Task> Scheduler::Add(Routine routine) {
    return _tasks.emplace_back(std::make_shared<Task>(std::move(routine)));
}

void Scheduler::RunDue() {
    const FrameClock& clock = FrameClock::Instance();
    // By index, because a routine may start others.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): see above
        Task& task = *_tasks[i];
        if (task.IsOver || task.WaitingSinceFrame == clock.Frame()) continue;
        if (task.Waiting == Wait::eKind::NextFrame) {
            task.Resume(clock.Now());
        } else if (task.Waiting == Wait::eKind::Time && task.Due <= clock.Now()) {
            // Waits shorter than a frame must not build up a debt that a later, longer one pays.
            task.Resume(std::max(task.Due, clock.Now() - clock.Delta()));
        }
    }
}

void Scheduler::RunEndOfFrame() {
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): as above
        Task& task = *_tasks[i];
        if (!task.IsOver && task.Waiting == Wait::eKind::EndOfFrame) task.Resume(FrameClock::Instance().Now());
    }
    std::erase_if(_tasks, [](const auto& task) { return task->IsOver; });
}

void Scheduler::RunFrames(double seconds, int framesPerSecond) {
    const Ticks frame = TICKS_PER_SECOND / framesPerSecond;
    for (Ticks left = ToTicks(seconds); left > 0; left -= frame) {
        FrameClock::Instance().Advance(frame);
        OnFrameBegin.Raise();
        RunDue();
        RunEndOfFrame();
        OnFrameEnd.Raise();
    }
}
