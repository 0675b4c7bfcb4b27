#pragma once
// The song and story video scene ("Exercise_Song"): the player with its picture under a canvas,
// the control layer with its bars, slider, subtitle text and language panel, and the touch area.
// Register also connects the launcher's video hand-over.
#include <string>

namespace VeskMedia {

class VideoScene {
 public:
  static constexpr const char* kSceneName = "Exercise_Song";
  static void Register();
};

}  // namespace VeskMedia
