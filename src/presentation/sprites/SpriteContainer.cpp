/*
 * Fills the picture list from the node's sprites attribute while binding.
 */
#include "presentation/sprites/SpriteContainer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SpriteContainer);

void SpriteContainer::Bind(Binder& bind) {
    bind.Attribute("sprites", _sprs);
}
