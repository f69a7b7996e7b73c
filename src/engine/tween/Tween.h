#pragma once

#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

class Graphic;
class Node;
struct Timeline;

NAMED_ENUM(eLoop, Restart, Yoyo);

/// A change over time, which runs by itself until it completes, is killed or its target dies.
///
///     Tween::Move(node, to, 0.5f).Ease(eEase::OutBack).Delay(1).OnComplete([this] { Land(); });
///
/// This value is only a handle: it tests true while the tween runs, and dropping it stops nothing. The ease is out-quad
/// unless set, and the start value is read when the delay ends. A callback must not outlive what it captures, so let it
/// capture only what lives as long as the target.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// To a world position; under a screen canvas that is in pixels.
    static Tween Move(Node& node, Vec2 to, float seconds);
    /// These change Node::Position.
    static Tween MoveLocal(Node& node, Vec2 to, float seconds);
    static Tween MoveLocalX(Node& node, float to, float seconds);
    static Tween MoveLocalY(Node& node, float to, float seconds);
    /// To a world position in `jumps` arcs of this height. Linear unless an ease is set.
    static Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds);
    static Tween JumpLocal(Node& node, Vec2 to, float height, int jumps, float seconds);
    /// From where it stands through these world positions, in straight lines or along a curve.
    static Tween Path(Node& node, std::vector<Vec2> points, float seconds, bool curved = false);
    static Tween Scale(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2{to}, seconds); }
    static Tween Rotate(Node& node, float degrees, float seconds);
    /// Node::Alpha, and with it everything below.
    static Tween Fade(Node& node, float alpha, float seconds);
    /// The target of these two is the graphic, not its node.
    static Tween Fade(Graphic& graphic, float alpha, float seconds);
    static Tween Tint(Graphic& graphic, Color to, float seconds);
    static Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> setter);

    /// Out by `punch` and back, swinging `vibrato` times a second; `elasticity` is how far it swings the other way.
    static Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
    /// To and fro, dying down; each swing strays up to `randomness` degrees from straight back.
    static Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);
    static Tween ShakeRotation(Node& node, float degrees, float seconds, int vibrato = 10, float randomness = 90);

    /// An empty sequence, to be filled at once. What is put into it is killed with it, and no longer by its own target.
    static Tween Sequence(const Tracked& owner);
    Tween Append(const Tween& tween) const;
    /// Beside what was last appended.
    Tween Join(const Tween& tween) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    Tween Ease(eEase ease, float overshoot = DEFAULT_OVERSHOOT) const;
    /// Before the first pass only.
    Tween Delay(float seconds) const;
    /// Passes in all, or FOREVER; a yoyo there and back is two.
    Tween Loops(int count, eLoop loop = eLoop::Restart) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// Stops where it is, without completing.
    void Kill() const;
    static void Kill(const Tracked& target);
    /// Jumps to the end and runs the callbacks.
    void Complete() const;
    static bool IsTweening(const Tracked& target);
    explicit operator bool() const;

private:
    /// Applies the eased share of the way.
    using Step = std::function<void(float)>;

    /// `begin` reads the start value.
    static Tween Start(const Tracked& target, float seconds, std::function<Step()> begin);
    template <class T>
    static Tween Field(const Tracked& target, T& field, T to, float seconds);
    template <class T>
    static Tween Swing(const Tracked& target, T& field, std::vector<T> offsets, float seconds);
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};
