#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/ControlAxis.h"

namespace Engine {

float Scrollbar::value() const {
  if (steps_ > 1) return std::round(value_ * (steps_ - 1)) / (steps_ - 1);
  return value_;
}
void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
  float before = value();
  value_ = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
  if (notify && value() != before) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float v) {
  size_ = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  steps_ = std::clamp(steps, 0, 11);
  Set(value_, true);
}

void Scrollbar::UpdateVisuals() {
  int d = static_cast<int>(direction);
  float movement = value() * (1 - size_);
  ControlAxis::PlaceInside(handleRect.Get(), ControlAxis::AxisOf(d), ControlAxis::Reversed(d), movement,
                           movement + size_);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  offset_ = Vector2();
  if (handleRect && RectTransformUtility::RectangleContainsScreenPoint(handleRect.Get(), e.position,
                                                                       e.enterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect.Get(), e.pressPosition,
                                                                 e.pressEventCamera(), local))
      offset_ = local - handleRect->rect().center();
  }
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable() || !handleRect) return;
  auto* area = dynamic_cast<RectTransform*>(handleRect->parent());
  Vector2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position,
                                                                         e.pressEventCamera(), local))
    return;
  Rect r = area->rect();
  Vector2 handleCorner =
      local - offset_ - r.position() - (handleRect->rect().size() - handleRect->sizeDelta()) * 0.5f;
  int d = static_cast<int>(direction);
  float remaining = (ControlAxis::AxisOf(d) == 0 ? r.width : r.height) * (1 - size_);
  if (remaining <= 0) return;
  float t = (ControlAxis::AxisOf(d) == 0 ? handleCorner.x : handleCorner.y) / remaining;
  t = std::clamp(t, 0.0f, 1.0f);
  SetValue(ControlAxis::Reversed(d) ? 1 - t : t);
}

}  // namespace Engine
