/*
 * Plays a scale bump after a start delay and, when looping, starts the next one as each ends. The
 * tween handle marks a bump in progress: it blocks a second start and tells the kill whether there
 * is a size to restore.
 */
#include "presentation/effects/PunchScale.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(PunchScale);

void PunchScale::Bind(Binder& bind) {
    bind.Attribute("power", _power);
    bind.Attribute("duration", _duration);
    bind.Attribute("vibrato", _vibrato);
    bind.Attribute("bumps", _loopBumpingCnt);
    bind.Attribute("start-delay", _startDelay);
    bind.Attribute("loop-delay", _loopDelay);
    bind.Attribute("loop", _bLoop);
    bind.Attribute("play-on-enable", _bPlayOnEnable);
    // Read at binding, before any bump or press has changed it.
    _originScale = GetNode().Scale;
}

void PunchScale::OnEnable() {
    if (_bPlayOnEnable) After(_startDelay, [this] { StartPunchScale(); });
}

void PunchScale::StartPunchScale() {
    if (_tween) return;
    // A button may be swollen by a press just now; the bump must still end at the true size.
    _tween = Tween::PunchScale(GetNode(), _power, _duration, _vibrato)
                 .Loops(_loopBumpingCnt)
                 .Delay(_loopDelay)
                 .OnStart([this] { GetNode().Scale = _originScale; });
    // Goes through the guard above, so the loop relies on the finished tween no longer counting as
    // playing.
    if (_bLoop) _tween.OnComplete([this] { StartPunchScale(); });
}

void PunchScale::KillPunchScale() {
    // Drops a start still waiting for its delay, which would otherwise bump the node after it was
    // stopped.
    CancelDelayedCalls();
    if (_tween) GetNode().Scale = _originScale;
    _tween.Kill();
}
