#include "presentation/effects/SpriteAnimation.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SpriteAnimation);

namespace {

/// The pace at which a pass takes one second.
constexpr double FULL_PACE = 60;

}  // namespace

void SpriteAnimation::Bind(Binder& bind) {
    bind.ByClass(_img);
    bind.Attribute("frames", _sprs);
    bind.Attribute("frame", _frame);
    bind.Attribute("loop-delay", _loopDelay);
    if (_sprs.empty() || _frame <= 0) bind.Fail("an animation needs frames, and a pace above 0");
}

void SpriteAnimation::PlayAnim() {
    Restart(cor_animate, Animate());
}

Routine SpriteAnimation::Animate() {
    const double interval = FULL_PACE / static_cast<double>(_sprs.size()) / _frame;
    while (true) {
        // By index, since the list may change while a frame waits.
        for (size_t idx = 0; idx < _sprs.size(); ++idx) {  // NOLINT(modernize-loop-convert)
            _img->SetSprite(_sprs[idx]);
            co_await Seconds(interval);
        }
        if (_loopDelay > 0) co_await Seconds(_loopDelay);
    }
}
