/*
 * Plays a named effect under a borrowed parent, then gives the node back to its first parent and
 * deactivates it once the system is no longer alive.
 */
#include "presentation/particles/ParticleObj.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "presentation/particles/PlaceOver.h"

REGISTER_COMPONENT(ParticleObj);

void ParticleObj::Bind(Binder& bind) {
    bind.ByClass(_system);
}

void ParticleObj::Play(std::string_view effect, Node& parent, Vec2 pos, float size) {
    Node& node = GetNode();
    // Must precede PlaceOver, which changes the parent; later plays keep the one found first.
    if (!_home) _home = node.Parent();
    PlaceOver(node, parent, pos);
    node.Scale = Vec2{size};
    _system->SetEffect(effect);
    _system->Play();
}

void ParticleObj::ShowPart(std::string_view part, bool shown, const Color& tint) {
    _system->ShowPart(part, shown, tint);
}

void ParticleObj::Update() {
    if (_system->IsAlive()) return;
    if (_home) GetNode().SetParent(*_home);
    SetActive(false);
}
