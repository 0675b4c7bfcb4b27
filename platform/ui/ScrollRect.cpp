#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Engine {

namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  return viewport ? viewport.Get() : dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* view = viewRect();
  if (!content || !view) return {};
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  Vector2 min(1e30f, 1e30f), max(-1e30f, -1e30f);
  for (auto& c : corners) {
    Vector2 p(view->InverseTransformPoint(c));
    min = Vector2::Min(min, p);
    max = Vector2::Max(max, p);
  }
  // Content smaller than the view counts as the view's size around its pivot.
  Rect viewBounds = view->rect();
  Vector2 size = max - min, pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = Get(viewBounds.size(), axis) - Get(size, axis);
    if (excess > 0) {
      Put(min, axis, Get(min, axis) - excess * Get(pivot, axis));
      Put(max, axis, Get(max, axis) + excess * (1 - Get(pivot, axis)));
    }
  }
  return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content || !viewRect()) return offset;
  Rect bounds = ContentBounds();
  Rect view = viewRect()->rect();
  Vector2 min = bounds.min() + delta, max = bounds.max() + delta;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float maxOffset = Get(view.max(), axis) - Get(max, axis);
    float minOffset = Get(view.min(), axis) - Get(min, axis);
    if (minOffset < -0.001f)
      Put(offset, axis, minOffset);
    else if (maxOffset > 0.001f)
      Put(offset, axis, maxOffset);
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  Vector2 current = content->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                           pointerStartLocal_);
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                                local))
    return;
  Vector2 position = contentStart_ + (local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect view = viewRect()->rect();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  Vector2 delta = e.scrollDelta;
  delta.y *= -1;
  if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
  if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2());
  if (!dragging_ && (offset != Vector2() || velocity_ != Vector2()) && dt > 0) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float v = Get(velocity_, axis);
      if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
        float p = Mathf::SmoothDamp(Get(position, axis), Get(position, axis) + Get(offset, axis), v,
                                    elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
        Put(position, axis, p);
      } else if (inertia) {
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        Put(position, axis, Get(position, axis) + v * dt);
      } else {
        v = 0;
      }
      Put(velocity_, axis, v);
    }
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0 && hasPrev_) {
    Vector2 fresh = (content->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10);
  }
  Vector2 now = content->anchoredPosition();
  if (!hasPrev_ || now != prevPosition_) {
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    if (horizontalScrollbar) horizontalScrollbar->SetValueWithoutNotify(horizontalNormalizedPosition());
    if (verticalScrollbar) verticalScrollbar->SetValueWithoutNotify(verticalNormalizedPosition());
  }
  prevPosition_ = now;
  hasPrev_ = true;
}

float ScrollRect::Normalized(int axis) const {
  if (!content || !viewRect()) return 0;
  Rect bounds = ContentBounds();
  Rect view = viewRect()->rect();
  float hidden = Get(bounds.size(), axis) - Get(view.size(), axis);
  if (hidden <= 0) return Get(view.min(), axis) > Get(bounds.min(), axis) ? 1.0f : 0.0f;
  return (Get(view.min(), axis) - Get(bounds.min(), axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
  if (!content || !viewRect()) return;
  Rect bounds = ContentBounds();
  Rect view = viewRect()->rect();
  float hidden = Get(bounds.size(), axis) - Get(view.size(), axis);
  float targetMin = Get(view.min(), axis) - value * hidden;
  float shift = targetMin - Get(bounds.min(), axis);
  Vector2 position = content->anchoredPosition();
  Put(position, axis, Get(position, axis) + shift);
  if (std::fabs(shift) > 0.01f) {
    content->SetAnchoredPosition(position);
    velocity_ = {};
  }
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalized(0, v.x);
  SetNormalized(1, v.y);
}

}  // namespace Engine
