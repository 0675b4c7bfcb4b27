#pragma once
// The song and story video scene ("Exercise_Song"): the picture as large as the screen allows in
// the video's own shape (black bands beside or above and below it), drawn from a target texture of
// the video's size; the touch area over it; the control layer with its top strip (back button,
// title) and bottom bar (play and pause, position, seek slider, length, subtitle choice) that slide
// in and out through the animator's "isOn", the subtitles above the bottom bar, the language panel
// and the next button of lesson videos. Register also connects the launcher's video hand-over.
#include <string>

namespace VeskMedia {

class VideoScene {
 public:
  static constexpr const char* kSceneName = "Exercise_Song";
  static void Register();
};

}  // namespace VeskMedia
