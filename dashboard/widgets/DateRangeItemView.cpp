/*
 * Blends the colour and font size of the row's two dates and hyphen between a faded and a full
 * look.
 */
#include "dashboard/widgets/DateRangeItemView.h"

#include <algorithm>

#include "platform/ui/Button.h"

namespace VazDashboard {

void DateRangeItemView::SetAlpha(float alpha) {
  // Values outside 0 to 1 are clamped, so 2 looks the same as 1.
  float t = std::clamp(alpha, 0.0f, 1.0f);
  Engine::Color color{
      fadedColor.r + (fullColor.r - fadedColor.r) * t, fadedColor.g + (fullColor.g - fadedColor.g) * t,
      fadedColor.b + (fullColor.b - fadedColor.b) * t, fadedColor.a + (fullColor.a - fadedColor.a) * t};
  // The cast drops the fraction: with sizes 32 and 64, 0.7 gives 54.4 and so 54.
  int size = static_cast<int>(static_cast<float>(fadedFontSize) +
                              (static_cast<float>(fullFontSize - fadedFontSize)) * t);
  for (LabelView* label : {fromDateView.Get(), untilDateView.Get(), hyphenView.Get()}) {
    if (!label) continue;
    label->SetColor(color);
    label->SetFontSize(size);
  }
}

}  // namespace VazDashboard
