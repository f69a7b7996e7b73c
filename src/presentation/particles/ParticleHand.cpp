/*
 * Moves a pointing hand to a place under a node, and searches the whole scene tree for another
 * visible hand.
 */
#include "presentation/particles/ParticleHand.h"

#include "engine/scene/Scene.h"
#include "presentation/particles/PlaceOver.h"

REGISTER_COMPONENT(ParticleHand);

void ParticleHand::SetHandPos(Node& parent, Vec2 pos) {
    // Returns before the move, so the hand keeps its old parent and visibility.
    if (!parent.IsActive()) return;
    PlaceOver(GetNode(), parent, pos);
    SetActive(true);
}

bool ParticleHand::IsAnotherShown(const Node& self) {
    for (const Node* node : Scene::Instance().Root().Subtree()) {
        if (node != &self && node->IsActive() && node->Get<ParticleHand>()) return true;
    }
    return false;
}
