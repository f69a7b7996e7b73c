/*
 * Drops a pooled coin from a given point to the place where its pile has put it, and undoes the
 * changes when the coin is disabled.
 */
#include "town/piles/NotPickedUpCashObj.h"

#include "engine/tween/Tween.h"

REGISTER_COMPONENT(NotPickedUpCashObj);

namespace {

constexpr Vec2 START_SCALE{0.5f};
constexpr float GROW_SECONDS = 0.3f;
constexpr float DRIFT_SECONDS = 0.6f;
constexpr float FALL_SECONDS = 0.5f;
/// In front of the building that it falls from.
constexpr int FALLING_ORDER = 2;

}  // namespace

void NotPickedUpCashObj::FallFrom(Vec2 startPos) {
    Node& node = GetNode();
    // Has to be read before the node is moved to the start.
    const Vec2 rest = node.Position;
    node.SetWorldPosition(startPos);
    node.Scale = START_SCALE;
    node.Order = FALLING_ORDER;
    Tween::Scale(node, 1, GROW_SECONDS).Ease(eEase::InCubic);
    // Lasts 0.1 seconds longer than the fall, so the coin slides a little after it lands.
    Tween::MoveLocalX(node, rest.x, DRIFT_SECONDS);
    Tween::MoveLocalY(node, rest.y, FALL_SECONDS).Ease(eEase::InQuad).OnComplete([&node] { node.Order = 0; });
}

void NotPickedUpCashObj::OnDisable() {
    // It may be collected in mid-air.
    Tween::Kill(GetNode());
    GetNode().Scale = Vec2{1};
    GetNode().Order = 0;
    PoolingObj::OnDisable();
}
