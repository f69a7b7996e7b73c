// What each kind of tween changes. How any tween is timed and stopped is in Tween.cpp.

#include "engine/core/Random.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tween.h"

namespace {

// At two swings the points are zero, one reach and zero again, so even a very short tween leaves
// its rest once.
constexpr int LEAST_SWINGS = 2;

// Walks the straight line and adds one parabola per jump, which peaks at `height` where arc is
// 0.5: with two jumps, t = 0.25 is the top of the first. At t = 1 arc wraps to 0, so the last jump
// lands on `to`. Fewer than one jump counts as one.
Vec2 OnArcs(Vec2 from, Vec2 to, float height, int jumps, float t) {
    const float arc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
    return glm::mix(from, to, t) + Vec2{0, 4 * height * arc * (1 - arc)};
}

/// A Catmull-Rom spline through the points, as short lines.
std::vector<Vec2> Curved(const std::vector<Vec2>& points) {
    constexpr int PIECES = 12;
    std::vector<Vec2> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const Vec2 a = points[i > 0 ? i - 1 : 0];
        const Vec2 b = points[i];
        const Vec2 c = points[i + 1];
        const Vec2 d = points[std::min(i + 2, points.size() - 1)];
        for (int piece = 0; piece < PIECES; ++piece) {
            const float t = static_cast<float>(piece) / PIECES;
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // The pieces of a segment stop at t = 11/12 and the next segment adds its own first point, so
    // the very last point has to be added here.
    curve.push_back(points.back());
    return curve;
}

// Measures the share by length and not by number of points, so the speed does not depend on how
// they are spaced. For (0,0), (3,0), (3,1) and a share of 0.5, `left` starts at 2 of 4 and the
// result is (2,0). A share outside 0 to 1 stays at the nearer end.
Vec2 Along(const std::vector<Vec2>& points, float share) {
    if (share >= 1) return points.back();
    float left = 0;
    for (size_t i = 1; i < points.size(); ++i) left += glm::distance(points[i - 1], points[i]) * std::max(share, 0.f);
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        if (left <= length) return MoveTowards(points[i - 1], points[i], left);
        left -= length;
    }
    return points.back();
}

/// The turning points of a swing that dies down; `reach(i)` is the i-th at full strength.
template <class T, class Reach>
std::vector<T> TurningPoints(float seconds, int vibrato, Reach reach) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings and so 6 points: reaches at strengths 1,
    // 0.8, 0.6 and 0.4 between two zeros.
    const int count = std::max(LEAST_SWINGS, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<T> points{T{0}};
    for (int i = 0; i + 1 < count; ++i) {
        points.push_back(reach(i) * (1 - static_cast<float>(i) / static_cast<float>(count)));
    }
    points.push_back(T{0});
    return points;
}

// With a punch of 10, an elasticity of 0.5 and 5 swings, the points are 0, 10, -4, 6, -2, 0.
template <class T>
std::vector<T> Punches(T punch, float seconds, int vibrato, float elasticity) {
    return TurningPoints<T>(seconds, vibrato, [&](int i) { return i % 2 == 0 ? punch : -punch * elasticity; });
}

std::vector<Vec2> Shakes(Vec2 strength, float heading, float seconds, int vibrato, float randomness) {
    return TurningPoints<Vec2>(seconds, vibrato, [&](int) {
        // The heading carries over from call to call, so each point lies opposite the last, give
        // or take `randomness` degrees.
        heading += 180 + Random::Range(-randomness, randomness);
        return Rotated({1, 0}, heading) * strength;
    });
}

float AnyHeading() {
    return Random::Range(0.f, 360.f);
}

}  // namespace

template <class T>
Tween Tween::Field(const Tracked& target, T& field, T to, float seconds) {
    // The outer function reads the field when it is called, and the inner one mixes from that
    // value at each step. The field is held by reference, so it has to outlive the steps.
    return Start(target, seconds,
                 [&field, to] { return [&field, from = field, to](float t) { field = glm::mix(from, to, t); }; });
}

template <class T>
Tween Tween::Swing(const Tracked& target, T& field, std::vector<T> offsets, float seconds) {
    const auto begin = [&field, offsets = std::move(offsets)] {
        return [&field, rest = field, offsets](float t) {
            // Each swing takes longer than the one before.
            const float at = std::pow(glm::clamp(t, 0.f, 1.f), 0.7f) * static_cast<float>(offsets.size() - 1);
            // At t = 1 `at` is the last index. The limit keeps i + 1 inside the list, and the mix
            // then ends on the closing zero, which puts the field back at rest.
            const size_t i = std::min(static_cast<size_t>(at), offsets.size() - 2);
            field = rest + glm::mix(offsets[i], offsets[i + 1], Eased(eEase::InOutSine, at - static_cast<float>(i)));
        };
    };
    // Each swing is already eased by itself; a curve over the whole would distort their timing.
    return Start(target, seconds, begin).Ease(eEase::Linear);
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
    return Start(node, seconds, [&node, to] {
        return [&node, from = node.WorldPosition(), to](float t) { node.SetWorldPosition(glm::mix(from, to, t)); };
    });
}

Tween Tween::MoveLocal(Node& node, Vec2 to, float seconds) {
    return Field(node, node.Position, to, seconds);
}

Tween Tween::MoveLocalX(Node& node, float to, float seconds) {
    return Field(node, node.Position.x, to, seconds);
}

Tween Tween::MoveLocalY(Node& node, float to, float seconds) {
    return Field(node, node.Position.y, to, seconds);
}

Tween Tween::Jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    const auto begin = [=, &node] {
        return [=, &node, from = node.WorldPosition()](float t) {
            node.SetWorldPosition(OnArcs(from, to, height, jumps, t));
        };
    };
    // With an even t each jump takes the same time.
    return Start(node, seconds, begin).Ease(eEase::Linear);
}

Tween Tween::JumpLocal(Node& node, Vec2 to, float height, int jumps, float seconds) {
    const auto begin = [=, &node] {
        return [=, &node, from = node.Position](float t) { node.Position = OnArcs(from, to, height, jumps, t); };
    };
    return Start(node, seconds, begin).Ease(eEase::Linear);
}

Tween Tween::Path(Node& node, std::vector<Vec2> points, float seconds, bool curved) {
    return Start(node, seconds, [&node, points = std::move(points), curved]() mutable {
        // The path starts where the node stands when this runs, so Along and Curved never get an
        // empty list.
        points.insert(points.begin(), node.WorldPosition());
        return [&node, way = curved ? Curved(points) : points](float t) { node.SetWorldPosition(Along(way, t)); };
    });
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
    return Field(node, node.Scale, to, seconds);
}

// Mixes plain numbers and looks for no shorter way round: from 350 to 10 it turns back through
// 180.
Tween Tween::Rotate(Node& node, float degrees, float seconds) {
    return Field(node, node.Rotation, degrees, seconds);
}

Tween Tween::Fade(Node& node, float alpha, float seconds) {
    return Field(node, node.Alpha, alpha, seconds);
}

Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.Tint.A, alpha, seconds);
}

Tween Tween::Tint(Graphic& graphic, Color to, float seconds) {
    return Start(graphic, seconds, [&graphic, to] {
        return [&graphic, from = graphic.Tint, to](float t) { graphic.Tint = Lerp(from, to, t); };
    });
}

Tween Tween::Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> setter) {
    const Step step = [from, to, setter = std::move(setter)](float t) { setter(glm::mix(from, to, t)); };
    return Start(owner, seconds, [step] { return Step(step); });
}

Tween Tween::PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, node.Position, Punches(punch, seconds, vibrato, elasticity), seconds);
}

Tween Tween::PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, node.Scale, Punches(punch, seconds, vibrato, elasticity), seconds);
}

Tween Tween::PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    return Swing(node, node.Rotation, Punches(degrees, seconds, vibrato, elasticity), seconds);
}

Tween Tween::ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato, float randomness) {
    return Swing(node, node.Position, Shakes(strength, AnyHeading(), seconds, vibrato, randomness), seconds);
}

Tween Tween::ShakeRotation(Node& node, float degrees, float seconds, int vibrato, float randomness) {
    std::vector<float> turns;
    // Only the x of each shake is used. Starting from heading 0 keeps it large: without randomness
    // the first turn is to -degrees and the next to the positive side, while headings near 90
    // would give almost no turn.
    for (const Vec2 shake : Shakes(Vec2{degrees}, 0, seconds, vibrato, randomness)) turns.push_back(shake.x);
    return Swing(node, node.Rotation, std::move(turns), seconds);
}
