/*
 * Starts coroutines on the shared Scheduler and remembers their handles, so that they can be
 * stopped together or with their owner. Routines and delayed calls go through Begin but into
 * separate lists, so stopping one kind leaves the other running.
 */
#include "engine/core/Behaviour.h"

#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/core/Task.h"

namespace {

// Both parameters are taken by value, so they live in the coroutine's frame across the wait.
Routine CallAfter(double seconds, Action action) {
    co_await Seconds(seconds);
    Invoke(std::move(action));
}

void StopAll(std::vector<TaskHandle>& list) {
    // The list is emptied first, so whatever a stop sets off cannot disturb this loop.
    for (TaskHandle& task : std::exchange(list, {})) task.Stop();
}

}  // namespace

Behaviour::~Behaviour() {
    StopRoutines();
    CancelDelayedCalls();
}

TaskHandle Behaviour::Run(Routine routine) {
    TaskHandle handle;
    Restart(handle, std::move(routine));
    return handle;
}

void Behaviour::Restart(TaskHandle& slot, Routine routine) {
    slot.Stop();
    // When routines are not allowed, the old one has still been stopped and nothing takes its
    // place.
    if (CanRunRoutines()) Begin(_routines, slot, std::move(routine));
}

void Behaviour::StopRoutines() {
    StopAll(_routines);
}

TaskHandle Behaviour::After(double seconds, Action action) {
    TaskHandle handle;
    Begin(_delayedCalls, handle, CallAfter(seconds, std::move(action)));
    return handle;
}

void Behaviour::CancelDelayedCalls() {
    StopAll(_delayedCalls);
}

void Behaviour::Begin(std::vector<TaskHandle>& list, TaskHandle& handle, Routine routine) {
    const auto task = Scheduler::Instance().Add(std::move(routine));
    // Noted before the first step, which may already stop or restart it.
    handle = TaskHandle(task);
    // Finished tasks are dropped here, which keeps the list from growing with every start.
    std::erase_if(list, [](const TaskHandle& each) { return !each; });
    list.push_back(handle);
    task->Resume(FrameClock::Instance().Now());
}
