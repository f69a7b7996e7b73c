/*
 * Makes timelines, hands them to Tweens and sets them up through weak handles. The setters go
 * through With, which does nothing once the timeline is gone and returns the handle for chaining.
 * A sequence is a timeline without a step, and grows as others are adopted into it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Timeline.h"
#include "engine/tween/Tweens.h"

Tween Tween::Start(const Tracked& target, float seconds, std::function<Step()> begin) {
    auto timeline = std::make_shared<Timeline>();
    timeline->Target = &target;
    timeline->Duration = ToTicks(std::max(seconds, 0.f));
    timeline->Begin = std::move(begin);
    Tween tween;
    tween._timeline = timeline;
    Tweens::Instance().Add(std::move(timeline));
    return tween;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto timeline = _timeline.lock()) change(*timeline);
    return *this;
}

Tween Tween::Sequence(const Tracked& owner) {
    return Start(owner, 0, nullptr);
}

// Append a tween of 0.5 s and join one of 0.3 s: both start at 0, and the next Append starts at
// 0.5, where the longer ends.
Tween Tween::Append(const Tween& tween) const {
    return With([](Timeline& line) { line.LastAppendedAt = line.Duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](Timeline& line) { line.Adopt(line.LastAppendedAt, tween._timeline.lock()); });
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    return With([&](Timeline& line) { line.Adopt(ToTicks(atSeconds), tween._timeline.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](Timeline& line) {
        // A Join after this starts together with the wait, not behind it.
        line.LastAppendedAt = line.Duration;
        line.Duration += ToTicks(seconds);
    });
}

Tween Tween::AppendCallback(Action action) const {
    return With([&](Timeline& line) {
        // A sequence of no length completes as soon as it is reached, which runs the action at its
        // place.
        if (line.Target) Append(Sequence(*line.Target).OnComplete(std::move(action)));
    });
}

// Shapes only a tween's own step. A sequence passes plain time to its entries, which keep their
// own eases.
Tween Tween::Ease(eEase ease, float overshoot) const {
    return With([&](Timeline& line) {
        line.Ease = ease;
        line.Overshoot = overshoot;
    });
}

Tween Tween::Delay(float seconds) const {
    return With([&](Timeline& line) { line.Delay = ToTicks(seconds); });
}

Tween Tween::Loops(int count, eLoop loop) const {
    return With([&](Timeline& line) {
        // No passes at all would make the last one number -1. A negative count is endless.
        line.Loops = count == 0 ? 1 : count;
        line.Loop = loop;
    });
}

Tween Tween::OnStart(Action action) const {
    return With([&](Timeline& line) { line.OnStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](Timeline& line) { line.OnUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](Timeline& line) { line.OnComplete = std::move(action); });
}

void Tween::Kill() const {
    // Seek does nothing from here on, so a killed sequence stops moving its entries too.
    With([](Timeline& line) { line.IsOver = true; });
}

void Tween::Kill(const Tracked& target) {
    Tweens::Instance().Kill(target);
}

void Tween::Complete() const {
    With([](Timeline& line) {
        // An endless line has no end to jump to. One that has not begun still runs OnStart and
        // reads its start value on the way.
        if (line.Loops > 0) line.Seek(line.Length());
    });
}

bool Tween::IsTweening(const Tracked& target) {
    return Tweens::Instance().IsTweening(target);
}

Tween::operator bool() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsLive();
}
