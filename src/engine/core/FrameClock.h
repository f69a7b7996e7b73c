#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Services.h"

/// Game time in whole steps, fine enough that a frame at 15, 24, 30 or 60 a second and a millisecond are all exact.
using Ticks = std::int64_t;
inline constexpr Ticks TICKS_PER_SECOND = 120'000;

inline Ticks ToTicks(double seconds) {
    return std::llround(seconds * TICKS_PER_SECOND);
}

inline double ToSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / TICKS_PER_SECOND;
}

/// The time that frames have taken so far, under the time scale. It stands still in the background.
class FrameClock final : public Service<FrameClock> {
public:
    float TimeScale = 1;

    Ticks Now() const { return _now; }
    Ticks UnscaledNow() const { return _unscaledNow; }
    Ticks Delta() const { return _delta; }
    Ticks UnscaledDelta() const { return _unscaledDelta; }
    std::int64_t Frame() const { return _frame; }

    void Advance(Ticks elapsed) {
        _unscaledDelta = elapsed;
        _delta = std::llround(static_cast<double>(elapsed) * TimeScale);
        _now += _delta;
        _unscaledNow += elapsed;
        ++_frame;
    }

private:
    Ticks _now = 0;
    Ticks _unscaledNow = 0;
    Ticks _delta = 0;
    Ticks _unscaledDelta = 0;
    std::int64_t _frame = 0;
};

/// The length of this frame in seconds.
inline float DeltaTime() {
    return static_cast<float>(ToSeconds(FrameClock::Instance().Delta()));
}
