#pragma once
// A ring or pie of coloured segments drawn by radial-fill images, and a text on a background
// whose colour is set at run time.
#include "platform/scene/GameObject.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace VazDashboard {

struct PieChartSegment {
  // Its rotation marks the segment's end.
  Engine::Ref<Engine::RectTransform> rightSemicircle;
  Engine::Ref<Engine::RectTransform> leftSemicircle;
  // Radial fill: the fill amount is the share, the rotation the start.
  Engine::Ref<Engine::Image> fillImage;
  float value = 0;
};

}  // namespace VazDashboard
