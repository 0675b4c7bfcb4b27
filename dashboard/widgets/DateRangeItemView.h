#pragma once
// One week row of the week picker; it fades by colour and font size instead of transparency.
#include "dashboard/core/BasePresenter.h"
#include "dashboard/widgets/DateRange.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace VazDashboard {

// A picker row: the fade blends colour and font size instead of alpha.
class DateRangeItemView : public DateRangeView {
 public:
  Engine::Color fullColor{1, 1, 1, 1};
  Engine::Color fadedColor{0, 0, 0, 1};
  int fullFontSize = 64, fadedFontSize = 32;
  void SetAlpha(float alpha) override;
};

}  // namespace VazDashboard
