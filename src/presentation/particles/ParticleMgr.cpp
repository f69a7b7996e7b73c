/*
 * Keeps one pool per kind of effect, all set up with a single prefab. Init must run before the
 * first show, since the lookups by at() throw for a kind that has no pool. A show takes an object
 * from its pool and plays it under the given node.
 */
#include "presentation/particles/ParticleMgr.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ParticleMgr);

namespace {

/// Rapid taps on a level-up button must not pile effects up.
constexpr int MOST_UI_PARTICLES_OF_A_KIND = 6;

}  // namespace

void ParticleMgr::Bind(Binder& bind) {
    BIND(_template);
}

void ParticleMgr::Init() {
    for (const eParticle type : EnumValues<eParticle>()) _particles[type].Init(*_template, GetNode());
    for (const eUIParticle type : EnumValues<eUIParticle>()) _uiParticles[type].Init(*_template, GetNode());
}

ParticleObj& ParticleMgr::ShowParticle(eParticle type, Vec2 pos, float size) {
    return ShowParticle(type, GetNode(), pos, size);
}

ParticleObj& ParticleMgr::ShowParticle(eParticle type, Node& board, Vec2 pos, float size) {
    ParticleObj& particle = _particles.at(type).Get();
    // The enumerator's name is the effect's name, so renaming one changes which effect is asked
    // for.
    particle.Play(EnumName(type), board, pos, size);
    return particle;
}

ParticleObj* ParticleMgr::ShowUIParticle(eUIParticle type, Node& parent, Vec2 pos, float size) {
    ObjectPool<ParticleObj>& pool = _uiParticles.at(type);
    // Tested before Get, so with six active the seventh call takes nothing from the pool.
    if (std::ssize(pool.Active()) >= MOST_UI_PARTICLES_OF_A_KIND) return nullptr;
    ParticleObj& particle = pool.Get();
    particle.Play(EnumName(type), parent, pos, size);
    return &particle;
}
