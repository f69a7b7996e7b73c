#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

// eEase lists the three forms of each curve together, in these orders.
enum class eCurve { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class eForm { In, Out, InOut, Count };

constexpr float PI = std::numbers::pi_v<float>;

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float half) { return 1 - half * half + (x - middle) * (x - middle); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// `period` is an elastic curve's, in the share of the time that it is given.
float EaseIn(eCurve curve, float t, float overshoot, float period) {
    switch (curve) {
        case eCurve::Sine: return 1 - std::cos(t * PI / 2);
        case eCurve::Quad: return t * t;
        case eCurve::Cubic: return t * t * t;
        case eCurve::Quart: return t * t * t * t;
        case eCurve::Quint: return t * t * t * t * t;
        case eCurve::Expo: return std::exp2(10 * t - 10);
        case eCurve::Circ: return 1 - std::sqrt(1 - t * t);
        case eCurve::Elastic: return std::exp2(10 * t - 10) * std::cos((1 - t) * 2 * PI / period);
        case eCurve::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case eCurve::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(eEase ease, float t, float overshoot) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == eEase::Linear) return t;

    const int index = ToInt(ease) - ToInt(eEase::InSine);
    const auto form = static_cast<eForm>(index % ToInt(eForm::Count));
    // Both halves of an in-out back or elastic are squeezed, so by custom they reach further and swing slower.
    const bool isInOut = form == eForm::InOut;
    const auto in = [&](float x) {
        return EaseIn(static_cast<eCurve>(index / ToInt(eForm::Count)), x, isInOut ? overshoot * 1.525f : overshoot,
                      isInOut ? 0.45f : 0.3f);
    };
    switch (form) {
        case eForm::In: return in(t);
        case eForm::Out: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
