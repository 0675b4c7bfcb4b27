/*
 * Turns a text holding a number of minutes into target hours and minutes, then counts towards them
 * frame by frame. SetText stores only targets and speeds; Update moves the current values and has
 * Render build the text through Format.
 */
#include "dashboard/widgets/TimeLabelView.h"

#include <cmath>

#include "dashboard/widgets/Label.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

void TimeLabelView::SetText(const std::string& text) {
  auto minutes = Engine::TryParseFloat(text);
  if (!minutes) {
    // Text that is not a number is shown as it is and leaves the counting targets alone.
    ShowText(text);
    return;
  }
  float m = *minutes;
  desiredHours = std::floor(m / 60);
  // Speed is distance over time, so both parts arrive together: from 0 to 125 minutes in 1 second,
  // hours move at 2 and minutes at 5 per second.
  hoursUpdateSpeed = std::fabs(desiredHours - currentHours) / valueUpdateTime;
  float n = RoundHalfEven(m);
  // Without hours the label counts the whole total, so 125 stays 125 instead of becoming 5.
  desiredMinutes = displayHours ? std::fmod(n, 60.0f) : n;
  minutesUpdateSpeed = std::fabs(desiredMinutes - currentMinutes) / valueUpdateTime;
}

void TimeLabelView::Update() {
  bool moved = false;
  float dt = Engine::Time::deltaTime();
  if (currentHours != desiredHours) {
    currentHours = Engine::Mathf::MoveTowards(currentHours, desiredHours, hoursUpdateSpeed * dt);
    moved = true;
  }
  if (currentMinutes != desiredMinutes) {
    currentMinutes = Engine::Mathf::MoveTowards(currentMinutes, desiredMinutes, minutesUpdateSpeed * dt);
    moved = true;
  }
  // Once both targets are reached the text is no longer rebuilt each frame.
  if (moved) Render();
}

std::string TimeLabelView::Format(bool displayHours, float hours, float minutes) {
  auto h = static_cast<long long>(RoundHalfEven(hours));
  auto mm = static_cast<long long>(RoundHalfEven(minutes));
  const std::string hourUnit = Localization::Localization::LT("H");
  const std::string minuteUnit = Localization::Localization::LT("M");
  // With hours on, 0 and 45 give minutes alone, 2 and 5 give both parts, and 120 and 30 give hours
  // alone.
  if (!displayHours || h < 1) return std::to_string(mm) + minuteUnit;
  if (h >= 100 || mm < 1) return std::to_string(h) + hourUnit;
  return std::to_string(h) + hourUnit + " " + std::to_string(mm) + minuteUnit;
}

void TimeLabelView::Render() { ShowText(Format(displayHours, currentHours, currentMinutes)); }

}  // namespace VazDashboard
