#include "platform/anim/Easing.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Amplitude below 1 is raised to 1 as in Penner's original, which keeps the curve reaching 1.
float Elastic(Ease ease, float t, float amplitude, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  bool inOut = ease == Ease::InOutElastic;
  if (period == 0) period = inOut ? 0.3f * 1.5f : 0.3f;
  float s;
  if (amplitude < 1) {
    amplitude = 1;
    s = period / 4;
  } else {
    s = period / (2 * Pi) * std::asin(1 / amplitude);
  }
  if (ease == Ease::InElastic) {
    t -= 1;
    return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * Pi) / period));
  }
  if (ease == Ease::OutElastic)
    return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * Pi) / period) + 1;
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * Pi) / period));
  return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * Pi) / period) * 0.5f + 1;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float amplitude, float period) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
      return std::sin(t * Pi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(Pi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return -(u * u * u * u - 1);
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = 2 * t - 2;
      return -0.5f * (u * u * u * u - 2);
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * (u * u * u * u * u + 2);
    }
    case Ease::InExpo:
      return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t == 0) return 0;
      if (t == 1) return 1;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
      return 0.5f * (2 - std::pow(2.0f, -20 * t + 10));
    case Ease::InCirc:
      return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(1 - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return -0.5f * (std::sqrt(1 - 4 * t * t) - 1);
      float u = 2 * t - 2;
      return 0.5f * (std::sqrt(1 - u * u) + 1);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, t, amplitude, period);
    case Ease::InBack:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
      float s = overshoot * 1.525f;
      if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * (u * u * ((s + 1) * u - s));
      }
      float u = 2 * t - 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
  }
  return t;
}

}  // namespace Engine
