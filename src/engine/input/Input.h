#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Services.h"

enum class eTouchPhase { Began, Moved, Stationary, Ended };

/// One finger in this frame. Positions are screen pixels, y up.
struct Touch {
    int Id = 0;
    eTouchPhase Phase = eTouchPhase::Began;
    Vec2 Position{0};
    Vec2 Delta{0};
    /// Where it began.
    Vec2 Start{0};
    /// Whether a widget lies under it now, or lay under it when it began.
    bool IsOverWidget = false;
    bool BeganOverWidget = false;
};

/// The touches and keys of this frame. A press and a release that come together are spread over two frames.
class Input final : public Service<Input> {
public:
    const std::vector<Touch>& Touches() const { return _touches; }
    bool WasBackPressed() const { return _bBack; }
    /// What was typed in this frame; '\b' rubs out.
    const std::string& Typed() const { return _typed; }

    // For the window and the driver.
    void Press(int id, Vec2 position) { _queue.push_back({id, eTouchPhase::Began, position}); }
    void Move(int id, Vec2 position) { _queue.push_back({id, eTouchPhase::Moved, position}); }
    void Release(int id, Vec2 position) { _queue.push_back({id, eTouchPhase::Ended, position}); }
    /// Holds two imaginary fingers this many pixels apart, off the screen, where they touch nothing.
    void Pinch(float span);
    void EndPinch();
    void PressBack() { _bBackQueued = true; }
    void Type(std::string_view text) { _typedQueued += text; }

    /// Takes in what has come since the last frame.
    void BeginFrame();

private:
    friend class Widgets;

    struct Change {
        int Id;
        eTouchPhase Phase;
        Vec2 Position;
    };

    /// False when it must wait for the next frame.
    bool Apply(const Change& change);

    std::deque<Change> _queue;
    std::vector<Touch> _touches;
    std::string _typed;
    std::string _typedQueued;
    float _pinchSpan = 0;
    bool _bBack = false;
    bool _bBackQueued = false;
};
