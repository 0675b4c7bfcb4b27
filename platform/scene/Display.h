#pragma once
// The displays the app draws on: here always one, display 0, which is the screen.
#include "platform/runtime/Math.h"

namespace Engine {

class Display {
 public:
  // The point relative to the display it lies on, as (x, y, display index): with one display,
  // the point unchanged on display 0.
  static Vector3 RelativeMouseAt(Vector3 point) { return {point.x, point.y, 0}; }
};

}  // namespace Engine
