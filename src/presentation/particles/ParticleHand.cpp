#include "presentation/particles/ParticleHand.h"

#include "presentation/particles/PlaceOver.h"

REGISTER_COMPONENT(ParticleHand);

void ParticleHand::SetHandPos(Node& parent, Vec2 pos) {
    if (!parent.IsActive()) return;
    PlaceOver(GetNode(), parent, pos);
    SetActive(true);
}
