#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/core/FrameClock.h"

struct Task;

/// A timed routine: a coroutine that a Behaviour runs, or that another routine awaits. Take parameters by value.
///
/// g++ 12 destroys a capturing lambda or an aggregate twice when it is a temporary inside a co_await expression, so
/// waits take plain numbers, and a condition is a loop round `co_await NextFrame()`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().Caller; }
    };

    struct promise_type {
        Task* Running{};
        std::coroutine_handle<> Caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine& operator=(Routine&&) = delete;
    ~Routine() { Free(); }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        _frame.promise().Running = caller.promise().Running;
        _frame.promise().Caller = caller;
        return _frame;
    }
    void await_resume() const {}

private:
    friend struct Task;

    explicit Routine(Frame frame) : _frame(frame) {}
    void Free() {
        if (_frame) std::exchange(_frame, {}).destroy();
    }

    Frame _frame;
};

/// What a routine can wait for.
class Wait {
public:
    enum class eKind { Time, NextFrame, EndOfFrame };

    explicit Wait(eKind kind, Ticks duration = 0) : _kind(kind), _duration(duration) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    eKind _kind;
    Ticks _duration;
};

/// After another timed wait this counts from when that one fell due, so that a repeating wait does not drift.
inline Wait Seconds(double seconds) {
    return Wait(Wait::eKind::Time, ToTicks(seconds));
}

inline Wait NextFrame() {
    return Wait(Wait::eKind::NextFrame);
}

/// After every update, late update and layout of this frame.
inline Wait EndOfFrame() {
    return Wait(Wait::eKind::EndOfFrame);
}

/// A running routine or a pending delayed call. It tests true until that ends; dropping it stops nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    void Stop();
    explicit operator bool() const;

private:
    std::weak_ptr<Task> _task;
};
