#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(eEase, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
           InOutBounce);

/// Carries a back ease a tenth past its end.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// How far along a movement is after the share `t` of its time: 0 at 0 and 1 at 1.
float Eased(eEase ease, float t, float overshoot = DEFAULT_OVERSHOOT);
