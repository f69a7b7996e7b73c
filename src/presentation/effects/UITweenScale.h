#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// Pops its node in: from `small` to `big` in `duration1`, then to `end` in `duration2`. The scales may differ by
/// axis. Also `delay`, `ease`, `loop="true"` and `play-on-enable`.
class UITweenScale : public Component {
public:
    virtual void PlayTween();
    float TotalDuration() const { return _duration1 + _duration2; }

protected:
    void Bind(Binder& bind) override;

    float _duration1 = 0.15f;
    Tween _seq;

private:
    void OnEnable() override;
    void OnDisable() override { _seq.Kill(); }

    Vec2 _smallScale{0.6f};
    Vec2 _bigScale{1.03f};
    Vec2 _endScale{1};
    float _duration2 = 0.1f;
    float _delay = 0;
    bool _bPlayOnEnable = true;
    bool _bLoop = false;
    eEase _tweenEase = eEase::OutCubic;
};
