/*
 * Queues presses, moves and releases and turns them into touches one frame at a time. BeginFrame
 * ages the touches, then applies changes in order until one has to wait; that one and those behind
 * it stay queued, which keeps the order between fingers too. Back presses and typed text bypass
 * this queue.
 */
#include "engine/input/Input.h"

#include <utility>

namespace {

constexpr int PINCH_ID = -10;
constexpr float PINCH_Y = -1e4f;

}  // namespace

void Input::Pinch(float span) {
    // The span before this call tells a start from a move: 0 means that the two fingers were
    // lifted.
    const eTouchPhase phase = std::exchange(_pinchSpan, span) > 0 ? eTouchPhase::Moved : eTouchPhase::Began;
    _queue.push_back({PINCH_ID, phase, {0, PINCH_Y}});
    _queue.push_back({PINCH_ID + 1, phase, {span, PINCH_Y}});
}

void Input::EndPinch() {
    // The moving finger first: if its release has to wait a frame, both do.
    Release(PINCH_ID + 1, {std::exchange(_pinchSpan, 0.f), PINCH_Y});
    Release(PINCH_ID, {0, PINCH_Y});
}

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
        // A move or release of an unknown finger is dropped by counting it as applied; otherwise
        // it would block the queue.
        return true;
    }
    // A touch that began or ended in this frame keeps that phase until the next, so its further
    // changes wait.
    if (touch->Phase == eTouchPhase::Began || touch->Phase == eTouchPhase::Ended) return false;
    if (change.Phase == eTouchPhase::Began ||
        (change.Phase == eTouchPhase::Moved && change.Position == touch->Position)) {
        return true;
    }
    // The last move of a swipe gets a frame of its own.
    if (change.Phase == eTouchPhase::Ended && touch->Phase == eTouchPhase::Moved) return false;
    // Several moves in one frame add up: x going from 10 to 13 to 18 gives a delta of 8.
    touch->Delta += change.Position - touch->Position;
    touch->Position = change.Position;
    touch->Phase = change.Phase;
    return true;
}
