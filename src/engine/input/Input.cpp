#include "engine/input/Input.h"

#include <utility>

void Input::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.Phase == eTouchPhase::Ended; });
    for (Touch& touch : _touches) {
        touch.Phase = eTouchPhase::Stationary;
        touch.Delta = Vec2{0};
    }
    while (!_queue.empty() && Apply(_queue.front())) _queue.pop_front();
    _bBack = std::exchange(_bBackQueued, false);
    _typed = std::exchange(_typedQueued, {});
}

bool Input::Apply(const Change& change) {
    const auto touch = std::ranges::find(_touches, change.Id, &Touch::Id);
    if (touch == _touches.end()) {
        if (change.Phase == eTouchPhase::Began) {
            _touches.push_back({change.Id, change.Phase, change.Position, Vec2{0}, change.Position});
        }
        return true;
    }
    if (touch->Phase == eTouchPhase::Began || touch->Phase == eTouchPhase::Ended) return false;
    if (change.Phase == eTouchPhase::Began ||
        (change.Phase == eTouchPhase::Moved && change.Position == touch->Position)) {
        return true;
    }
    // The last move of a swipe gets a frame of its own.
    if (change.Phase == eTouchPhase::Ended && touch->Phase == eTouchPhase::Moved) return false;
    touch->Delta += change.Position - touch->Position;
    touch->Position = change.Position;
    touch->Phase = change.Phase;
    return true;
}
