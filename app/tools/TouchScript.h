#pragma once
// A touch script for unattended runs: a text file of taps and drags on named objects, each
// played at its frame. One step a line; blank lines and lines starting with '#' are skipped:
//   <frame> tap <object path>
//   <frame> drag <object path> <dx> <dy>      (pixels, over a few frames)
//   <frame> type <object path> <text>         (a tap that focuses the field, then the text typed)
//   <frame> click <object path>               (a mouse click on the object, through the window)
//   <frame> text <text>                       (characters typed on the keyboard, through the window;
//                                              "@<file>": the file's text, held until the file is there)
//   <frame> key <key name>                    (a key pressed and released: Backspace, Tab, Return,
//                                              KeypadEnter, Escape; through the window)
//   <frame> wait <object path>                (holds the script until the object is there; "@<file>":
//                                              until the file is there)
//   <frame> see <text>                        (holds the script until a shown text holds it)
//   <frame> quit                              (ends the run, as a quit of the app does)
// A tap presses and releases on the centre of the object's rectangle; a step whose object is
// missing at its frame is reported and skipped. A wait holds from its frame until the object
// appears, and the frames of the steps after it count from then, so a script can wait for a
// server's answer or a scene however long it takes; the run's frame limit bounds the wait.
// Click, text and key steps are a person at the desktop: with a window they go through its event
// path (SetDesktop), without one they reach the input as a tap, typed text and a key press.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"

class TouchScript {
 public:
  struct Step {
    int frame = 0;
    enum class Kind { Tap, Drag, Type, Wait, Quit, Click, Text, Key, See } kind = Kind::Tap;
    std::string object;
    float dx = 0, dy = 0;
    std::string text;  // typed by a Type or Text step, looked for by a See step
    Engine::KeyCode key = Engine::KeyCode::None;
  };
  // The window's own events for click, text and key steps.
  struct Desktop {
    std::function<void(Engine::Vector2 screenPoint)> click;
    std::function<void(const std::string& text)> text;
    std::function<void(Engine::KeyCode key)> key;
  };

  // Reads the text; on a bad line, none and `error` says which line and why.
  static std::optional<TouchScript> Parse(std::string_view text, std::string& error);
  const std::vector<Step>& Steps() const { return steps_; }

  // Plays the steps from the next frame on (frames counted from Play); `report` hears each step
  // played ("tap: <object>"; a typed text is not repeated) or skipped.
  void Play(std::function<void(const std::string&)> report);
  void SetDesktop(Desktop desktop) { desktop_ = std::move(desktop); }

 private:
  void OnFrame();
  std::vector<Step> steps_;
  size_t next_ = 0;
  int startFrame_ = 0;
  int finger_ = 0;
  // A drag under way: frames left and the position it is at.
  int dragFramesLeft_ = 0;
  float dragX_ = 0, dragY_ = 0, stepX_ = 0, stepY_ = 0;
  // A text typed on the frame after the tap that focused its field.
  std::optional<std::string> typing_;
  int typingFrames_ = 0;
  std::function<void(const std::string&)> report_;
  Desktop desktop_;
  std::optional<Engine::ScopedHook> hook_;
};
