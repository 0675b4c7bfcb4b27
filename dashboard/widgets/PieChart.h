#pragma once
// A pie chart of a few shares, such as a program's or a skill's completion on the home page and the
// reading progress tab's pie of new, short-term and long-term keywords.
#include <vector>

#include "dashboard/widgets/PieChartSegment.h"
#include "platform/scene/GameObject.h"

namespace VazDashboard {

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

}  // namespace VazDashboard
