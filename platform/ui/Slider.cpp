#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/ControlAxis.h"

namespace Engine {

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (std::fabs(max_ - min_) < 1e-9f) return 0;
  return std::clamp((value() - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * v); }

void Slider::Set(float v, bool notify) {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  float clamped = std::clamp(v, lo, hi);
  if (wholeNumbers_) clamped = std::round(clamped);
  if (value_ == clamped) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(clamped);
}

void Slider::UpdateVisuals() {
  int d = static_cast<int>(direction);
  float n = normalizedValue();
  ControlAxis::PlaceInside(fillRect.Get(), ControlAxis::AxisOf(d), ControlAxis::Reversed(d), 0, n);
  ControlAxis::PlaceInside(handleRect.Get(), ControlAxis::AxisOf(d), ControlAxis::Reversed(d), n, n);
}

void Slider::UpdateDrag(PointerEventData& e, const Camera* camera) {
  RectTransform* area = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent())
                                   : (fillRect ? dynamic_cast<RectTransform*>(fillRect->parent()) : nullptr);
  if (!area) area = dynamic_cast<RectTransform*>(transform());
  Vector2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, camera, local))
    return;
  Rect r = area->rect();
  int d = static_cast<int>(direction);
  float t = ControlAxis::AxisOf(d) == 0 ? (r.width > 0 ? (local.x - r.xMin()) / r.width : 0)
                                        : (r.height > 0 ? (local.y - r.yMin()) / r.height : 0);
  t = std::clamp(t, 0.0f, 1.0f);
  SetNormalizedValue(ControlAxis::Reversed(d) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable() && e.button == PointerButton::Left) UpdateDrag(e, e.pressEventCamera());
}

void Slider::OnDrag(PointerEventData& e) {
  if (isActiveAndEnabled() && IsInteractable() && e.button == PointerButton::Left)
    UpdateDrag(e, e.pressEventCamera());
}

}  // namespace Engine
