/*
 * Adds a slide to the scale pop of its base.
 */
#include "presentation/effects/UITweenPopupShow.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UITweenPopupShow);

void UITweenPopupShow::Bind(Binder& bind) {
    UITweenScale::Bind(bind);
    _endPos = GetNode().Position;
    bind.Attribute("to", _endPos);
    // Without "from" the slide starts where it ends.
    _startPos = _endPos;
    bind.Attribute("from", _startPos);
}

void UITweenPopupShow::PlayTween() {
    UITweenScale::PlayTween();
    GetNode().Position = _startPos;
    // Runs alongside the swell, not after it, and takes half its time: 0.15 s gives 0.075.
    _seq.Insert(0, Tween::MoveLocal(GetNode(), _endPos, _duration1 / 2));
}
