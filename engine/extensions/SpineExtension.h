#pragma once
// Plays or stops an animation of a skeletal-animation graphic.
#include <string_view>

#include "platform/anim/SkeletonGraphic.h"

class SpineExtension {
 public:
  // Clears every track and sets the animation on track 0. ArgumentException for an animation the
  // skeleton does not have.
  static void PlayAnimation(Engine::SkeletonGraphic* skeletonGraphic, std::string_view animationName,
                            bool loop = false);
  // Clears every track.
  static void StopAnimation(Engine::SkeletonGraphic* skeletonGraphic);
};
