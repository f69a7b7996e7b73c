/*
 * Flies a coin to the wallet for each position it is given, with one particle burst at the touch
 * point. `ShowEffect` turns world positions into screen pixels and takes one pooled item per coin.
 * Each item then scatters its start, bends by a random swerve, and deactivates itself on arrival.
 * No balance changes here.
 */
#include "presentation/flights/NotPickedUpCashEffect.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "model/wealth/Asset.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/hud/UIWealth.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(NotPickedUpCashEffectItem);
REGISTER_COMPONENT(NotPickedUpCashEffect);

namespace {

// Lengths are in canvas units, so that a flight looks the same in any window.
constexpr float SCATTER_RADIUS = 50;
constexpr Rect SWERVE{{250, 200}, {300, 250}};
constexpr float SPEED = 1100;
constexpr float MIN_SECONDS = 0.3f;
constexpr float MAX_SECONDS = 2;
constexpr Vec2 START_SCALE{0.7f};
constexpr float GROW_SECONDS = 1;

/// How far a coin strays before it makes for the wallet.
Vec2 DrawSwerve() {
    // The cosine of a random angle gives the reach a sign and shrinks it, so the result lies
    // anywhere between `-most` and `most`: a reach of 280 at 60 degrees gives 140. Each axis draws
    // its own angle.
    const auto along = [](float least, float most) {
        const float reach = Random::Range(least, most);
        return reach * std::cos(glm::radians(Random::Range(-180.f, 180.f)));
    };
    return {along(SWERVE.Min.x, SWERVE.Max.x), along(SWERVE.Min.y, SWERVE.Max.y)};
}

}  // namespace

void NotPickedUpCashEffectItem::Bind(Binder& bind) {
    bind.ByClass(img_icon);
}

void NotPickedUpCashEffectItem::Move(eAsset assetType, Vec2 spawnPos) {
    // Canvas units times this factor are pixels. Every length below is scaled by it, and so is the
    // speed.
    const float pixels = Canvas::ScaleFactor();
    const Vec2 start = spawnPos + Random::InsideUnitCircle() * SCATTER_RADIUS * pixels;
    const Vec2 bend = start + DrawSwerve() * pixels;
    const Vec2 target = UIWealth::Instance().Icon(assetType).WorldPosition();
    // Timed from the bend to the target: 1650 units at 1100 a second take 1.5 seconds. The limits
    // keep the time between 0.3 and 2.
    const float seconds = std::clamp(glm::distance(bend, target) / (SPEED * pixels), MIN_SECONDS, MAX_SECONDS);

    Node& node = GetNode();
    img_icon->SetSprite(WealthSprite::GetAssetSprite(assetType));
    node.SetWorldPosition(start);
    node.Scale = START_SCALE;
    // Growing takes a second but a flight may last only 0.3, so a reused coin can still have an
    // old scale tween. It must be killed before the new tweens start, or they would be killed too.
    Tween::Kill(node);
    Tween::Scale(node, 1, GROW_SECONDS).Ease(eEase::OutCubic);
    Tween::Path(node, {bend, target}, seconds, true).Ease(eEase::Linear).OnComplete([this, assetType] {
        UIWealth::Instance().PlayWealthExpandEffect(assetType);
        SetActive(false);
    });
}

void NotPickedUpCashEffect::Bind(Binder& bind) {
    Prefab* prefab{};
    bind.ByClass(prefab);
    _pool.Init(*prefab, GetNode());
}

void NotPickedUpCashEffect::ShowEffect(eAsset assetType, const std::vector<Vec2>& coins, Vec2 touchPos) {
    // Returning here skips only the show.
    if (!_bEffectOn || !UIPopups::Instance().IsShowablePopup()) return;

    const CameraMgr& camera = CameraMgr::Instance();
    ParticleMgr::Instance().ShowUIParticle(eUIParticle::NotPickedUpCashEffect, GetNode(),
                                           camera.GetWorldToScreen(touchPos));
    for (const Vec2 coin : coins) _pool.Get().Move(assetType, camera.GetWorldToScreen(coin));
}
