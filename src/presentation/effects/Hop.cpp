/*
 * Bobs a node with two endless tweens of equal length, so that rise and squash stay in step.
 */
#include "presentation/effects/Hop.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(Hop);

namespace {

constexpr Vec2 RISE{0, 10};
constexpr Vec2 SQUASHED{1, 0.9f};
constexpr float SECONDS = 0.5f;

}  // namespace

void Hop::Start(Node& node, Vec2 from) {
    // Tweens left from an earlier start would fight the new ones over position and scale.
    Tween::Kill(node);
    node.Position = from;
    node.Scale = Vec2{1};
    Tween::MoveLocal(node, from + RISE, SECONDS).Loops(Tween::FOREVER, eLoop::Yoyo);
    Tween::Scale(node, SQUASHED, SECONDS).Loops(Tween::FOREVER, eLoop::Yoyo);
}

void Hop::OnEnable() {
    // Taken only once, so later showings bob from the same place.
    if (!_startPos) _startPos = GetNode().Position;
    Start(GetNode(), *_startPos);
}

void Hop::OnDisable() {
    Tween::Kill(GetNode());
    GetNode().Position = _startPos.value_or(GetNode().Position);
    GetNode().Scale = Vec2{1};
}
