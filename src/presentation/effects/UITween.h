#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// Base of the tweens that a layout declares: `duration`, `delay`, `ease`, `loop` (restart or yoyo), `play-on-enable`,
/// and `with`, the names of nodes below whose tweens start and stop together with this one.
class UITween : public Component {
public:
    /// From the start.
    void OnPlay(Action completeAction = {});
    /// Stops, and goes back to the start.
    void OnKill();

protected:
    void Bind(Binder& bind) override;
    virtual Tween MakeTween(float duration) = 0;
    virtual void Reset() = 0;

private:
    void OnEnable() override;
    void OnDisable() override { OnKill(); }

    float _duration = 1;
    float _delay = 0;
    bool _bLoop = false;
    eLoop _loopType = eLoop::Restart;
    bool _bPlayOnEnable = true;
    eEase _tweenEase = eEase::Linear;
    std::vector<UITween*> _sequence;
    Tween _tween;
};
