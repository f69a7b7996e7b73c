/*
 * Collects the particle systems of its subtree once, on creation, and on each enabling plays them
 * all from one random seed.
 */
#include "presentation/particles/ParticleRandomSeed.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"

REGISTER_COMPONENT(ParticleRandomSeed);

namespace {

void Gather(const Node& node, std::vector<ParticleSystem*>& into) {
    if (auto* particles = node.Get<ParticleSystem>()) into.push_back(particles);
    for (const auto& child : node.Children()) Gather(*child, into);
}

}  // namespace

void ParticleRandomSeed::OnCreate() {
    // Systems that are added below the node later are not in this list and get no seed from here.
    Gather(GetNode(), _particles);
}

void ParticleRandomSeed::OnEnable() {
    const auto seed = static_cast<std::uint64_t>(Random::Range(0, SEEDS));
    for (ParticleSystem* particles : _particles) particles->PlayFrom(seed);
}
