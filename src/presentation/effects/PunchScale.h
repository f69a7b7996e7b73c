#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// Bumps its node again and again: `power`, `duration`, `vibrato`, `bumps`, `start-delay`, `loop-delay`, `loop`,
/// `play-on-enable`.
class PunchScale final : public Component {
public:
    /// Nothing happens while it is playing.
    void StartPunchScale();
    void KillPunchScale();

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override { KillPunchScale(); }

    Vec2 _power{0.1f};
    float _duration = 0.2f;
    int _vibrato = 1;
    int _loopBumpingCnt = 1;
    float _startDelay = 0;
    float _loopDelay = 0.5f;
    bool _bLoop = true;
    bool _bPlayOnEnable = true;
    Vec2 _originScale{1};
    Tween _tween;
};
