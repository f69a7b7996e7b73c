/*
 * Runs one image through an endless cycle while it is enabled: a wait out of sight, a drift
 * outwards while it grows, a fade, and round again. Puff() keeps the time and Swell() only starts
 * the tweens, so the waits in the first must cover the lengths used in the second. The spin is
 * separate and goes on in Update().
 */
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float SPIN_SPEED = 200;
constexpr float MIN_WAIT = 0.5f;
constexpr float MAX_WAIT = 2.5f;
/// How much of the way out a puff begins.
constexpr float START_SHARE = 1.f / 3;
constexpr float DRIFT_SECONDS = 0.7f;
constexpr float MIN_SIZE = 0.8f;
constexpr float MAX_SIZE = 1.4f;
constexpr float GROW_SECONDS = 1;
constexpr float THIN_SECONDS = 1;
constexpr float THINNEST = 0.845f;

/// One puff of the Disrupter's scent, which swells, thins and starts again.
class SkunkGas final : public Component {
    void Bind(Binder& bind) override {
        bind.ByClass(_sr);
        bind.Attribute("spin", _rotateDir);
        _originPos = GetNode().Position;
    }

    void OnEnable() override { Run(Puff()); }
    void OnDisable() override { Tween::Kill(GetNode()); }
    void Update() override { GetNode().Rotation += SPIN_SPEED * _rotateDir * DeltaTime(); }

    Routine Puff() {
        for (Node& node = GetNode();;) {
            Tween::Kill(node);
            node.Scale = Vec2{0};
            node.Rotation = 0;
            // Scaled about the parent's origin: a resting place of (3, 6) starts the puff at (1,
            // 2).
            node.Position = _originPos * START_SHARE;
            co_await Seconds(Random::Range(MIN_WAIT, MAX_WAIT));
            Swell();
            // Two seconds: one to grow, one to thin. A shorter wait would let the Kill() above cut
            // the thinning off.
            co_await Seconds(GROW_SECONDS + THIN_SECONDS);
        }
    }

    void Swell() {
        Node& node = GetNode();
        _sr->Dissolve = 0;
        Tween::MoveLocal(node, _originPos, DRIFT_SECONDS).Ease(eEase::InCubic);
        Tween::Scale(node, Random::Range(MIN_SIZE, MAX_SIZE), GROW_SECONDS);
        Tween::Value(node, 0, THINNEST, THIN_SECONDS, [this](float v) { _sr->Dissolve = v; }).Delay(GROW_SECONDS);
    }

    Image* _sr{};
    float _rotateDir = 1;
    Vec2 _originPos{0};
};

}  // namespace

REGISTER_COMPONENT(SkunkGas);
