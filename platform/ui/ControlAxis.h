#pragma once
// Placing the fill and handle of sliders and scrollbars along their direction (0 left to right,
// 1 right to left, 2 bottom to top, 3 top to bottom).
#include "platform/ui/RectTransform.h"

namespace Engine::ControlAxis {

inline bool Reversed(int direction) { return direction == 1 || direction == 3; }
inline int AxisOf(int direction) { return direction >= 2 ? 1 : 0; }

// Sets the rectangle's anchors on the axis to the part from..to (0..1) of its parent.
inline void PlaceInside(RectTransform* rect, int axis, bool reversed, float from, float to) {
  if (!rect) return;
  Vector2 min = rect->anchorMin(), max = rect->anchorMax();
  float a = reversed ? 1 - to : from, b = reversed ? 1 - from : to;
  if (axis == 0) {
    min.x = a;
    max.x = b;
  } else {
    min.y = a;
    max.y = b;
  }
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
}

}  // namespace Engine::ControlAxis
