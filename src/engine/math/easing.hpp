// The easing curves of tweens and clips.
#pragma once

#include "base/enum.hpp"

VYR_ENUM(Ease, int, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
         InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
         InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

// Maps progress from 0 to 1 onto a curve from 0 to 1, which may overshoot on its way.
float Eased(Ease ease, float t);
