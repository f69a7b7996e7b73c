/*
 * Runs the tween that a derived class makes, along with those of the nodes named in the layout.
 * Each play first kills and resets, so it begins from the start state.
 */
#include "presentation/effects/UITween.h"

#include "engine/scene/Binder.h"

void UITween::Bind(Binder& bind) {
    bind.Attribute("duration", _duration);
    bind.Attribute("delay", _delay);
    bind.Attribute("ease", _tweenEase);
    bind.Attribute("play-on-enable", _bPlayOnEnable);
    _bLoop = bind.Attribute("loop", _loopType);
    std::vector<std::string> names;
    bind.Attribute("with", names);
    for (const std::string& name : names) bind.Field(name, _sequence.emplace_back());
}

void UITween::OnEnable() {
    // Puts the node in its start state even when it is not to play yet.
    Reset();
    if (_bPlayOnEnable) OnPlay();
}

void UITween::OnPlay(Action completeAction) {
    // Must come before MakeTween, which may build its target from the state that Reset leaves.
    OnKill();
    for (UITween* other : _sequence) other->OnPlay();
    _tween = MakeTween(_duration).Ease(_tweenEase).Delay(_delay).OnComplete(std::move(completeAction));
    if (_bLoop) _tween.Loops(Tween::FOREVER, _loopType);
}

void UITween::OnKill() {
    for (UITween* other : _sequence) other->OnKill();
    _tween.Kill();
    Reset();
}
