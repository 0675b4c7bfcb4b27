#pragma once
// Critically damped smoothing toward a moving target (the spring-damper of Game Programming Gems 4,
// 1.10): no overshoot for a still target, reaches it in about `smoothTime` seconds.
#include <limits>

namespace Engine {

// Moves `current` toward `target` over one step of `deltaTime` seconds; `velocity` carries the
// state between calls. `maxSpeed` caps the speed in units per second.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

// The same over angles in degrees, taking the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = std::numeric_limits<float>::infinity());

// The signed shortest difference from `current` to `target` in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

}  // namespace Engine
