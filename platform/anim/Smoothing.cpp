#include "platform/anim/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * deltaTime;
  // Padé approximation of exp(-x), accurate for the step sizes of a frame.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never step past the target.
  if ((originalTarget - current > 0) == (result > originalTarget)) {
    result = originalTarget;
    velocity = deltaTime > 0 ? (result - originalTarget) / deltaTime : 0;
  }
  return result;
}

float DeltaAngle(float current, float target) {
  float delta = std::fmod(target - current, 360.0f);
  if (delta < 0) delta += 360;
  if (delta > 180) delta -= 360;
  return delta;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace Engine
