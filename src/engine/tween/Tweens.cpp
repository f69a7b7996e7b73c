/*
 * Seeks the running timelines that are not nested by the frame's delta, then sweeps out the nested
 * and the dead together.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/Timeline.h"

namespace {

bool Drives(const Timeline& timeline, const Tracked& target) {
    return !timeline.IsNested && !timeline.IsOver && timeline.Target == &target;
}

}  // namespace

void Tweens::Update() {
    const Ticks delta = FrameClock::Instance().Delta();
    // What a callback starts waits for the next frame, so this counts only those running now.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // A callback may add to the list and move its storage, but the timeline itself stays where
        // its pointer holds it.
        Timeline& timeline = *_running[i];
        if (!timeline.IsNested) timeline.Seek(timeline.Elapsed += delta);
    }
    std::erase_if(_running, [](const auto& timeline) { return timeline->IsNested || !timeline->IsLive(); });
}

void Tweens::Kill(const Tracked& target) {
    for (const auto& timeline : _running) {
        // Only marks it, so a Kill from a callback does not shift the list under Update.
        if (Drives(*timeline, target)) timeline->IsOver = true;
    }
}

bool Tweens::IsTweening(const Tracked& target) const {
    return std::ranges::any_of(_running, [&](const auto& timeline) { return Drives(*timeline, target); });
}
