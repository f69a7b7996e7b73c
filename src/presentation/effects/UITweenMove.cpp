/*
 * Supplies UITween with a move by a fixed offset.
 */
#include "presentation/effects/UITweenMove.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UITweenMove);

void UITweenMove::Bind(Binder& bind) {
    UITween::Bind(bind);
    bind.Attribute("by", _addPos);
}

Tween UITweenMove::MakeTween(float duration) {
    // Reset has just put the node back, so replays do not drift: from 10 by 20 aims at 30 each
    // time.
    return Tween::MoveLocal(GetNode(), GetNode().Position + _addPos, duration);
}

void UITweenMove::Reset() {
    if (!_startPos) _startPos = GetNode().Position;
    GetNode().Position = *_startPos;
}
