#pragma once
// Fits the orthographic camera on its object to the screen's aspect ratio, between the sizes for
// a 19.5:9 and a 4:3 landscape screen.
#include <any>

#include "platform/scene/GameObject.h"

class VeskCamera : public Engine::MonoBehaviour {
 public:
  class SizeSetter {
   public:
    static constexpr float MIN_RATIO = 0.46153846f;
    static constexpr float MAX_RATIO = 0.75f;
    // Not clamped: screens outside the two ratios go beyond min or max.
    // ArgumentOutOfRangeException when min > max.
    static float Calculate(float min, float max);
  };

  void ApplySize(float size);
  void CalculateAndApplySize(float minSize, float maxSize);
  // Untyped sizes are not supported (NotImplementedException).
  void CalculateAndApplySize(const std::any& minSize, const std::any& maxSize);
};
