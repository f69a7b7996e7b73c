#pragma once

#include <map>

#include "foundation/objects/Singleton.h"
#include "presentation/particles/ParticleObj.h"

NAMED_ENUM(eParticle, CreateObj, YellowSparkle, MainFSLevelUp, PrepIngredientsFoodTouch, PrepIngredientsFoodDestroy,
           Sparkle, ClickPad, TouchFlyingCash, KillFlyingCash, FlyingCash_Disrupter_Hit, Dust);
NAMED_ENUM(eUIParticle, BtnBubble, Bubble, LevelUp, FSLevelUp, StallLevelUp, StoreUpgrade, NotPickedUpCashEffect,
           RewardItem);

/// Shows short effects from a pool for each kind.
class ParticleMgr final : public Singleton<ParticleMgr> {
public:
    void Init();

    ParticleObj& ShowParticle(eParticle type, Vec2 pos, float size = 1);
    /// A world effect on a mini-game's board, which is a widget; `pos` is in screen pixels.
    ParticleObj& ShowParticle(eParticle type, Node& board, Vec2 pos, float size = 1);
    /// `pos` is a WorldPosition() of the parent's canvas. Null, and nothing shown, while six of the kind are playing.
    ParticleObj* ShowUIParticle(eUIParticle type, Node& parent, Vec2 pos, float size = 1);

private:
    void Bind(Binder& bind) override;

    Prefab* _template{};
    std::map<eParticle, ObjectPool<ParticleObj>> _particles;
    std::map<eUIParticle, ObjectPool<ParticleObj>> _uiParticles;
};
