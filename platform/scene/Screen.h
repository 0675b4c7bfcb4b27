#pragma once
// The phone's screen: size in pixels, density and the safe area. Headless, it is whatever the
// binary or the test sets (1920 × 1080 at 320 dpi by default).
#include "platform/runtime/Math.h"

namespace Engine {

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // The part of the screen not covered by notches and rounded corners, in pixels.
  static Rect safeArea();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static bool fullScreen();
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);  // -1: never sleep

  // Sets the screen (the safe area becomes the whole screen unless given).
  static void SetResolution(int width, int height, float dpi = 320);
  static void SetSafeArea(Rect area);
};

}  // namespace Engine
