/*
 * Scales a node in two steps played as one sequence, which derived classes can extend after
 * calling PlayTween. Enabling starts it if so set, and disabling kills it.
 */
#include "presentation/effects/UITweenScale.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UITweenScale);

void UITweenScale::Bind(Binder& bind) {
    bind.Attribute("small", _smallScale);
    bind.Attribute("big", _bigScale);
    bind.Attribute("end", _endScale);
    bind.Attribute("duration1", _duration1);
    bind.Attribute("duration2", _duration2);
    bind.Attribute("delay", _delay);
    bind.Attribute("ease", _tweenEase);
    bind.Attribute("loop", _bLoop);
    bind.Attribute("play-on-enable", _bPlayOnEnable);
}

void UITweenScale::OnEnable() {
    if (_bPlayOnEnable) PlayTween();
}

void UITweenScale::PlayTween() {
    Node& node = GetNode();
    // Set at once, so the node already waits at its small size during the delay.
    node.Scale = _smallScale;
    _seq.Kill();
    _seq = Tween::Sequence(node)
               .Append(Tween::Scale(node, _bigScale, _duration1).Ease(_tweenEase).Delay(_delay))
               .Append(Tween::Scale(node, _endScale, _duration2));
    // Yoyo also plays the sequence backwards, from the end scale through the big one to the small.
    if (_bLoop) _seq.Loops(Tween::FOREVER, eLoop::Yoyo);
}
