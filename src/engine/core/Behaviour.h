#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

/// Something that acts over time. Its routines and delayed calls end with it.
class Behaviour : public Tracked {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override;

    /// Runs the routine at once, up to its first wait. An inactive component starts none.
    TaskHandle Run(Routine routine);
    /// Stops the routine in `slot`, if any, and runs this one in its place.
    void Restart(TaskHandle& slot, Routine routine);
    void StopRoutines();

    /// Calls the action later, active or not. A delay of 0 runs next frame.
    TaskHandle After(double seconds, Action action);
    void CancelDelayedCalls();

private:
    virtual bool CanRunRoutines() const { return true; }
    static void Begin(std::vector<TaskHandle>& list, TaskHandle& handle, Routine routine);

    std::vector<TaskHandle> _routines;
    std::vector<TaskHandle> _delayedCalls;
};
