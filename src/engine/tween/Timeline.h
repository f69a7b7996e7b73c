#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/tween/Tween.h"

/// The running form of a tween or of a sequence: it can be put at any moment of its length.
struct Timeline {
    struct Entry {
        Ticks At;
        std::shared_ptr<Timeline> Line;
    };

    /// With the delay and every pass.
    Ticks Length() const;
    /// Shows the state at this time after the start, running the callbacks on the way.
    void Seek(Ticks time);
    bool IsLive() const { return Target && !IsOver; }
    /// Takes another into this sequence, which grows to hold it.
    void Adopt(Ticks at, std::shared_ptr<Timeline> line);

    Handle<const Tracked> Target;
    Ticks Delay = 0;
    Ticks Duration = 0;
    int Loops = 1;
    eLoop Loop = eLoop::Restart;
    eEase Ease = eEase::OutQuad;
    float Overshoot = DEFAULT_OVERSHOOT;
    /// Reads the start value and returns what applies a share of the way. A sequence has entries instead.
    std::function<std::function<void(float)>()> Begin;
    std::vector<Entry> Entries;
    Ticks LastAppendedAt = 0;
    Action OnStart;
    Action OnUpdate;
    Action OnComplete;

    Ticks Elapsed = 0;
    bool IsNested = false;
    /// Killed, or completed on its own. A nested one is never over, since its sequence may loop.
    bool IsOver = false;

private:
    void Show(Ticks pass, Ticks into);
    void ShowEntries(Ticks time);
    void Rewind();

    std::function<void(float)> _step;
    Ticks _pass = 0;
    Ticks _shown = 0;
    bool _bStarted = false;
    bool _bAtEnd = false;
};
