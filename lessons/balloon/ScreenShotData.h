#pragma once
// Holds one capture of the screen, taken at the end of a lesson for the balloon game to show.
#include <functional>
#include <memory>

#include "platform/assets/Texture2D.h"
#include "platform/scene/Routine.h"

namespace Lessons {

class ScreenShotData {
 public:
  // Calls onStart, waits to the end of the frame, captures the screen into a 24-bit copy and
  // calls onFinish. An empty capture is looked at again for a few frames, then the game goes on
  // without a picture.
  static Engine::Routine DelayTakeScreenshot(std::function<void()> onStart, std::function<void()> onFinish);
  // Hands the held texture over and empties the holder.
  static std::shared_ptr<Engine::Texture2D> ScreenShotTextrue();
  static void Set(std::shared_ptr<Engine::Texture2D> texture);

  static constexpr int kCaptureAttempts = 5;
};

}  // namespace Lessons
