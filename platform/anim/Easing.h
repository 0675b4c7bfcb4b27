#pragma once
// The standard easing curves (Robert Penner's equations) over a normalised time t in [0, 1].
#include "platform/runtime/Enum.h"

namespace Engine {

VESK_ENUM(Ease, int, Unset = 0, Linear = 1, InSine = 2, OutSine = 3, InOutSine = 4, InQuad = 5, OutQuad = 6,
          InOutQuad = 7, InCubic = 8, OutCubic = 9, InOutCubic = 10, InQuart = 11, OutQuart = 12,
          InOutQuart = 13, InQuint = 14, OutQuint = 15, InOutQuint = 16, InExpo = 17, OutExpo = 18,
          InOutExpo = 19, InCirc = 20, OutCirc = 21, InOutCirc = 22, InElastic = 23, OutElastic = 24,
          InOutElastic = 25, InBack = 26, OutBack = 27, InOutBack = 28, InBounce = 29, OutBounce = 30,
          InOutBounce = 31)

struct Easing {
  static constexpr float DefaultOvershoot = 1.70158f;

  // The eased value at t (0 gives 0, 1 gives 1). `overshoot` drives the Back curves; `amplitude`
  // and `period` (0: the curve's own) the Elastic ones. Unset behaves as OutQuad, the default.
  static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot, float amplitude = 1,
                        float period = 0);
};

}  // namespace Engine
