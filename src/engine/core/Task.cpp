/*
 * Drives a routine from wait to wait: Resume continues the innermost coroutine, and the wait it
 * meets notes in the task where and when to go on.
 */
#include "engine/core/Task.h"

Task::Task(Routine routine) : Root(std::move(routine)), Innermost(Root._frame) {
    Root._frame.promise().Running = this;
}

void Task::Resume(Ticks since) {
    Due = since;
    IsInside = true;
    Innermost.resume();
    IsInside = false;
    if (IsOver || Root._frame.done()) Stop();
}

void Task::Stop() {
    IsOver = true;
    // A coroutine must not be destroyed while it runs, so a stop from inside only sets the flag,
    // and Resume frees the frame afterwards.
    if (!IsInside) Root.Free();
}

void Wait::await_suspend(Routine::Frame frame) const {
    Task& task = *frame.promise().Running;
    task.Innermost = frame;
    task.Waiting = _kind;
    task.Due += _duration;
    task.WaitingSinceFrame = FrameClock::Instance().Frame();
}

void TaskHandle::Stop() {
    if (const auto task = _task.lock()) task->Stop();
}

TaskHandle::operator bool() const {
    const auto task = _task.lock();
    return task && !task->IsOver;
}
