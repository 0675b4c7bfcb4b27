#pragma once
// The three screen shapes a page is checked at (16:9, 4:3 and 19.5:9, each 1080 high), and a
// guard that gives the test world its own screen back however the test ends.
#include "platform/scene/Screen.h"

namespace ActivityTest {

struct ScreenShape {
  int width, height;
};
inline constexpr ScreenShape kScreenShapes[] = {{1920, 1080}, {1440, 1080}, {2340, 1080}};

struct ScreenRestore {
  ScreenRestore() = default;
  ScreenRestore(const ScreenRestore&) = delete;
  ScreenRestore& operator=(const ScreenRestore&) = delete;
  ~ScreenRestore() { Engine::Screen::SetResolution(1000, 500); }
};

}  // namespace ActivityTest
