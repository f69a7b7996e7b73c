/*
 * Puts a tween or a sequence at a moment of its length. Seek handles the delay, the callbacks and
 * the end; Show finds the place within the pass, then applies the eased share or has ShowEntries
 * seek the nested lines. Callbacks may kill the line, so IsLive is asked again before more is
 * done.
 */
#include "engine/tween/Timeline.h"

#include <limits>
#include <ranges>
#include <utility>

namespace {

/// Longer than any run, with room to add to it.
constexpr Ticks ENDLESS = std::numeric_limits<Ticks>::max() / 1024;

}  // namespace

Ticks Timeline::Length() const {
    return Loops < 0 ? ENDLESS : Delay + Duration * Loops;
}

void Timeline::Seek(Ticks time) {
    const bool atEnd = time >= Length();
    if (!IsLive() || (atEnd && _bAtEnd) || (time < Delay && !_bStarted)) return;
    if (!std::exchange(_bStarted, true)) {
        Invoke(OnStart);
        if (!IsLive()) return;
        if (Begin) _step = Begin();
    }

    const Ticks played = std::max<Ticks>(time - Delay, 0);
    const Ticks period = std::max<Ticks>(Duration, 1);
    _bAtEnd = atEnd;
    // The end is the last pass in full. Dividing would give one pass too many: with two passes of
    // 20, 40 / 20 is pass 2 at 0.
    atEnd ? Show(Loops - 1, Duration) : Show(played / period, played % period);
    if (IsLive()) Invoke(OnUpdate);
    if (!atEnd || !IsLive()) return;
    IsOver = !IsNested;
    Invoke(OnComplete);
}

void Timeline::Show(Ticks pass, Ticks into) {
    const auto position = [this](Ticks number, Ticks time) {
        return Loop == eLoop::Yoyo && number % 2 == 1 ? Duration - time : time;
    };
    if (_step) {
        const float share = Duration > 0 ? static_cast<float>(position(pass, into)) / static_cast<float>(Duration) : 1;
        _step(Eased(Ease, share, Overshoot));
        return;
    }
    if (pass > _pass) {
        // Finishes the pass being left, so that entries near its end reach their last value and
        // run their callbacks.
        ShowEntries(position(_pass, Duration));
        if (Loop == eLoop::Restart) Rewind();
    }
    _pass = pass;
    ShowEntries(position(pass, into));
}

void Timeline::ShowEntries(Ticks time) {
    // Going back, the earlier of two entries that change one value must have the last word.
    const bool backwards = time < _shown;
    const Ticks before = std::exchange(_shown, time);
    for (size_t i = 0; i < Entries.size() && IsLive(); ++i) {
        const Entry entry = Entries[backwards ? Entries.size() - 1 - i : i];
        // Entries that time has gone back over are sought too: from 40 to 10, one at 30 gets -20,
        // which Seek shows as its start.
        if (std::max(time, before) >= entry.At) entry.Line->Seek(time - entry.At);
    }
}

// Puts start values back, the latest entry first. _bStarted stays set, so a later pass neither
// reads the start value again nor repeats OnStart.
void Timeline::Rewind() {
    _shown = 0;
    for (const Entry& entry : Entries | std::views::reverse) {
        Timeline& line = *entry.Line;
        line._bAtEnd = false;
        line._pass = 0;
        if (line._step && line.IsLive() && IsLive()) line._step(0);
        line.Rewind();
    }
}

// The length is read here, so set the line's delay and loops beforehand.
void Timeline::Adopt(Ticks at, std::shared_ptr<Timeline> line) {
    if (!line) return;
    line->IsNested = true;
    Duration = std::max(Duration, at + line->Length());
    Entries.push_back({at, std::move(line)});
}
