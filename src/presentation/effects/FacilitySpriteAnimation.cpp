/*
 * Lets the base animation switch between two frame lists.
 */
#include "presentation/effects/FacilitySpriteAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(FacilitySpriteAnimation);

void FacilitySpriteAnimation::Bind(Binder& bind) {
    SpriteAnimation::Bind(bind);
    // The base must have read its frames by now, since set 0 is a copy of them.
    _sets[0] = _sprs;
    bind.Attribute("skin-frames", _sets[1]);
    if (_sets[1].empty()) bind.Fail("skin-frames is missing");
}

void FacilitySpriteAnimation::ChangeSet(int idx) {
    // A running animation is not restarted; it goes on at its next index in the new list.
    if (idx >= 0 && idx < std::ssize(_sets)) _sprs = _sets[static_cast<size_t>(idx)];
}
