#pragma once
// A touch script for unattended runs: a text file of taps and drags on named objects, each
// played at its frame. One step a line; blank lines and lines starting with '#' are skipped:
//   <frame> tap <object path>
//   <frame> drag <object path> <dx> <dy>      (pixels, over a few frames)
// A tap presses and releases on the centre of the object's rectangle; a step whose object is
// missing at its frame is reported and skipped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Runtime.h"

class TouchScript {
 public:
  struct Step {
    int frame = 0;
    enum class Kind { Tap, Drag } kind = Kind::Tap;
    std::string object;
    float dx = 0, dy = 0;
  };

  // Reads the text; on a bad line, none and `error` says which line and why.
  static std::optional<TouchScript> Parse(std::string_view text, std::string& error);
  const std::vector<Step>& Steps() const { return steps_; }

  // Plays the steps from the next frame on (frames counted from Play); `report` hears each step
  // played ("tap: <object>") or skipped.
  void Play(std::function<void(const std::string&)> report);

 private:
  void OnFrame();
  std::vector<Step> steps_;
  size_t next_ = 0;
  int startFrame_ = 0;
  int finger_ = 0;
  // A drag under way: frames left and the position it is at.
  int dragFramesLeft_ = 0;
  float dragX_ = 0, dragY_ = 0, stepX_ = 0, stepY_ = 0;
  std::function<void(const std::string&)> report_;
  std::optional<Engine::ScopedHook> hook_;
};
