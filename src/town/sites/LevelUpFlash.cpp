/*
 * Plays one level-up effect: the node punches its scale and then sparkles, while the picture's
 * Flash value rises to the peak and falls back. The handle of the running routine blocks a second
 * start.
 */
#include "town/sites/LevelUpFlash.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "presentation/particles/ParticleMgr.h"

REGISTER_COMPONENT(LevelUpFlash);

namespace {

constexpr Vec2 PUNCH{0.1f};
constexpr float PUNCH_SECONDS = 0.2f;
constexpr Vec2 SPARKLE_OFFSET{0, 1.3f};

}  // namespace

void LevelUpFlash::Bind(Binder& bind) {
    bind.ByClass(_picture);
    bind.Attribute("peak", _peak);
    bind.Attribute("rise", _rise);
    bind.Attribute("fall", _fall);
}

void LevelUpFlash::OnLevelUpEffect() {
    if (!cor_levelUpEffect) cor_levelUpEffect = Run(Flash());
}

Routine LevelUpFlash::Flash() {
    Tween::PunchScale(GetNode(), PUNCH, PUNCH_SECONDS, 1).OnComplete([this] {
        ParticleMgr::Instance().ShowParticle(eParticle::MainFSLevelUp, GetNode().WorldPosition() + SPARKLE_OFFSET);
    });
    const auto setFlash = [this](float blend) { _picture->Flash = blend; };
    // Each duration is height over speed: a peak of 0.5 with rise 2 and fall 1 gives 0.25 seconds
    // up and 0.5 down. Both speeds must be nonzero.
    const float up = _peak / _rise;
    const float down = _peak / _fall;
    Tween::Value(*this, 0, _peak, up, setFlash).Ease(eEase::Linear);
    Tween::Value(*this, _peak, 0, down, setFlash).Ease(eEase::Linear).Delay(up);
    // Waiting out both tweens keeps the routine running until the fall has ended.
    co_await Seconds(up + down);
}
