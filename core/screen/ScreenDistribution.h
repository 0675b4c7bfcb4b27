#pragma once
// Spreads a row of scene objects evenly across the width of a camera's view, each keeping its
// height on screen and its distance from the camera. Works in viewport space (0 left, 1 right).
// Without a camera the scene's main camera is used; with none at all an error is logged and
// nothing moves. Main thread only.
#include <span>

#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"

namespace Utils::Engine::ScreenDistribution {

class ScreenDistribution {
 public:
  // Positions at (i + 1) / (n + 1) of the width. ArgumentException("transforms") when an entry is
  // missing (nothing moves then).
  static void DistributeEvenlyOnScreen(std::span<::Engine::Transform* const> transforms,
                                       ::Engine::Camera* camera = nullptr);
  // The colliders' boxes with equal gaps before, between and after them (negative, overlapping,
  // when they are wider than the view together). Objects scaled to zero are measured at scale one.
  // ArgumentException("colliders") when an entry is missing (nothing moves then).
  static void DistributeEvenlyOnScreen(std::span<::Engine::Collider* const> colliders,
                                       ::Engine::Camera* camera = nullptr);
};

}  // namespace Utils::Engine::ScreenDistribution
