/*
 * Flies one pooled coin to its target by way of a random control point, so the coins of a flight
 * spread out. `PlayAnim` scatters the start, asks `Detour` for the swing, and returns the
 * duration, which the caller can wait for. At the end it reports the arrival and then deactivates
 * the coin.
 */
#include "presentation/flights/GoUpWealthObj.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(GoUpWealthObj);

namespace {

// Distances are canvas units, so that a flight looks the same in a window of any size.
constexpr float SCATTER = 100;
constexpr float NEARLY_BELOW = 100;
constexpr float SPEED = 1000;
constexpr float LEAST_SECONDS = 0.2f;
constexpr float MOST_SECONDS = 0.7f;
constexpr float NO_DISTANCE = 0.00001f;

float RandomAngle(float fromDegrees, float toDegrees) {
    return glm::radians(Random::Range(fromDegrees, toDegrees));
}

Vec2 Arch(Vec2 direction, bool side) {
    const float reach = Random::Range(300.f, 400.f);
    const float across = std::cos(RandomAngle(200, 300));
    // The sine of 600 to 700 degrees is always negative, so `side` alone decides whether the arch
    // goes up or down. The clamp on `direction.y` keeps some height even for a level target.
    const float up = std::sin(RandomAngle(600, 700));
    return reach * Vec2{direction.x * across, (side ? 2.f : -2.f) * std::clamp(direction.y, 0.2f, 1.f) * up};
}

Vec2 SideSwing(Vec2 direction, bool side) {
    const float reach = Random::Range(350.f, 550.f);
    const float up = std::sin(RandomAngle(200, 300));
    const float across = std::cos(RandomAngle(900, 1000));
    return (side ? reach : -reach) * Vec2{-direction.x * across, 0.5f * direction.y * up};
}

/// How far a coin swings out before it turns for a target that lies this way.
Vec2 Detour(Vec2 way) {
    // Normalizing a zero vector would divide by zero. A zero direction ends in `SideSwing` and
    // yields no detour at all.
    const Vec2 direction = glm::length(way) > NO_DISTANCE ? glm::normalize(way) : Vec2{0};
    const bool side = Random::Range(0, 2) == 1;
    // The arch is for targets more than 100 units off to either side; those nearly straight above
    // or below get the side swing.
    return std::abs(way.x) > NEARLY_BELOW ? Arch(direction, side) : SideSwing(direction, side);
}

}  // namespace

void GoUpWealthObj::Bind(Binder& bind) {
    bind.ByClass(img_icon);
}

float GoUpWealthObj::PlayAnim(eAsset wealthType, Vec2 startPos, Vec2 target, Action arrive) {
    const float unit = Canvas::ScaleFactor();
    const Vec2 start = startPos + Random::InsideUnitCircle() * SCATTER * unit;
    const Vec2 control = start + Detour((target - start) / unit) * unit;
    // Only the way from the control point to the target is timed: 500 units take 0.5 seconds, 50
    // are raised to 0.2 and 1500 cut to 0.7.
    const float seconds = std::clamp(glm::distance(control, target) / unit / SPEED, LEAST_SECONDS, MOST_SECONDS);

    img_icon->SetSprite(WealthSprite::GetAssetSprite(wealthType));
    GetNode().SetWorldPosition(start);
    Tween::Path(GetNode(), {control, target}, seconds, true)
        .Ease(eEase::InSine)
        .OnComplete([this, arrive = std::move(arrive)] {
            arrive();
            SetActive(false);
        });
    return seconds;
}

void GoUpWealthObj::OnDisable() {
    // Otherwise a coin disabled in mid-flight would leave a tween on a node that the pool may hand
    // out again.
    Tween::Kill(GetNode());
    PoolingObj::OnDisable();
}
