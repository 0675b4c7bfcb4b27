/*
 * Draws shares of a circle by filling and turning one image per segment. SetValues lays out the
 * whole chart from raw values, while SetNormalizedValue takes a ready share and touches the first
 * segment alone. The setters of DynamicBgColorLabel are defined here too.
 */
#include "dashboard/widgets/PieChart.h"
#include "dashboard/widgets/PieChartSegment.h"

#include <limits>

#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard {
namespace {

// The smallest positive float, so a comparison against it hides zero and negative values but keeps
// tiny positive ones.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

void Rotate(Engine::Transform* transform, float share) {
  // The minus sign makes the turn clockwise: a share of 0.25 is -90 degrees.
  if (transform) transform->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -360 * share));
}

void SetActive(Engine::Image* image, bool active) {
  if (image) image->gameObject()->SetActive(active);
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

void PieChart::SetValues(const std::vector<float>& values) {
  // Checked before anything is written, so a refused call leaves the chart as it was.
  if (values.size() < segments.size())
    throw Engine::ArgumentException("One value per segment is needed", "values");
  int visible = 0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    segments[i].value = values[i];
    bool shown = values[i] > kEpsilon;
    SetActive(segments[i].fillImage, shown);
    if (shown) ++visible;
  }
  if (noDataObject) noDataObject->SetActive(visible == 0);
  if (visible == 0) return;
  float total = 0;
  for (const auto& segment : segments) total += segment.value;
  // Values 1, 1, 2 with spacing 0.1 have total 4 and gaps 4 * 0.1 * 2 = 0.8. Shares are taken of
  // 4.8, so 1 becomes 0.2083. The 0.8 is spread over three gaps of 0.0556, one following each
  // visible segment, which closes the circle.
  float gaps = total * normalizedSpacing * static_cast<float>(visible - 1);
  float gap = gaps / static_cast<float>(visible) / (total + gaps);
  float start = 0;
  for (auto& segment : segments) {
    if (!(segment.value > kEpsilon)) continue;
    float share = segment.value / (total + gaps);
    if (segment.fillImage) {
      segment.fillImage->SetFillAmount(share);
      Rotate(segment.fillImage->transform(), start);
    }
    // Turned by the share alone; the start is not added.
    Rotate(segment.rightSemicircle, share);
    start += share + gap;
  }
}

void PieChart::SetNormalizedValue(float value) {
  if (segments.empty()) return;
  auto& first = segments.front();
  first.value = value;
  // The old fill amount and rotation stay on the hidden image.
  if (!(value > kEpsilon)) {
    SetActive(first.fillImage, false);
    return;
  }
  SetActive(first.fillImage, true);
  if (first.fillImage) {
    first.fillImage->SetFillAmount(value);
    Rotate(first.fillImage->transform(), 0);
  }
  Rotate(first.rightSemicircle, value);
}

void DynamicBgColorLabel::SetText(const std::string& text) {
  if (label) label->SetText(text);
}

void DynamicBgColorLabel::SetBgColor(Engine::Color color) {
  if (bgImage) bgImage->SetColor(color);
}

}  // namespace VazDashboard
