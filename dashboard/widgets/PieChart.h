#pragma once
// A ring or pie of coloured segments drawn by radial-fill images, and a text on a background
// whose colour is set at run time.
#include <string>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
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

class PieChart : public Engine::MonoBehaviour {
 public:
  std::vector<PieChartSegment> segments;
  Engine::Ref<Engine::GameObject> noDataObject;
  // The gap between segments as a share of the values' sum.
  float normalizedSpacing = 0;

  // Values as shares of their sum, one per segment (further values are ignored); all zero shows
  // the no-data object.
  void SetValues(const std::vector<float>& values);
  // The first segment's share of the circle, from 0 to 1.
  void SetNormalizedValue(float value);

 protected:
};

class DynamicBgColorLabel : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Image> bgImage;
  virtual void SetText(const std::string& text);
  void SetBgColor(Engine::Color color);

 protected:
};

}  // namespace VazDashboard
