#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// ---- Selectable ----

Selectable::AnimationTransition Selectable::animationTransition = nullptr;

Selectable::Selectable(const Selectable& other)
    : MonoBehaviour(other),
      transition(other.transition),
      colors(other.colors),
      spriteState(other.spriteState),
      animationTriggers(other.animationTriggers),
      targetGraphic(other.targetGraphic),
      interactable_(other.interactable_) {}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  if (!value) {
    pointerDown_ = false;
    if (EventSystem* system = EventSystem::current();
        system && system->currentSelectedGameObject() == gameObject())
      system->SetSelectedGameObject(nullptr);
  }
  RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroupsAbove(this).interactable; }

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  if (IsInteractable()) Select();
  pointerDown_ = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pointerDown_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  RefreshState();
}

void Selectable::OnEnable() {
  lastInteractable_ = IsInteractable();
  RefreshState(true);
}

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = hasSelection_ = false;
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  // Canvas groups above may switch interaction off or on at any time.
  bool now = IsInteractable();
  if (now != lastInteractable_) {
    lastInteractable_ = now;
    RefreshState();
  }
}

void Selectable::RefreshState(bool instant) {
  if (!isActiveAndEnabled()) return;
  SelectionState state = currentSelectionState();
  shown_ = state;
  DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      const Color* tints[] = {&colors.normalColor, &colors.highlightedColor, &colors.pressedColor,
                              &colors.selectedColor, &colors.disabledColor};
      if (Graphic* g = targetGraphic.Get())
        g->CrossFadeColor(*tints[static_cast<int>(state)] * colors.colorMultiplier,
                          instant ? 0 : colors.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap: {
      const std::shared_ptr<Sprite>* sprites[] = {nullptr, &spriteState.highlightedSprite,
                                                  &spriteState.pressedSprite, &spriteState.selectedSprite,
                                                  &spriteState.disabledSprite};
      if (Image* img = image())
        img->SetOverrideSprite(sprites[static_cast<int>(state)] ? *sprites[static_cast<int>(state)]
                                                                : nullptr);
      break;
    }
    case Transition::Animation:
      if (animationTransition) animationTransition(*this, state);
      break;
  }
}

// ---- Button ----

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

// ---- Toggle and ToggleGroup ----

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group_) group_->RegisterToggle(this);
  ShowGraphic(true);
}

void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.Get() == group) return;
  if (group_) group_->UnregisterToggle(this);
  group_ = Ref<ToggleGroup>(group);
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  isOn_ = value;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowGraphic(toggleTransition == ToggleTransition::None);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
  if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1 : 0, instant ? 0 : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (auto& t : toggles_)
    if (t.Get() == toggle) return;
  toggles_.push_back(Ref<Toggle>(toggle));
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  auto toggles = toggles_;
  for (auto& t : toggles) {
    if (!t || t.Get() == toggle) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto& t : toggles_)
    if (t && t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (auto& t : toggles_)
    if (t && t->isOn()) on.push_back(t.Get());
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  allowSwitchOff = true;
  auto toggles = toggles_;
  for (auto& t : toggles) {
    if (!t) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = old;
}

// ---- Slider ----

namespace {

bool Reversed(int direction) { return direction == 1 || direction == 3; }
int AxisOf(int direction) { return direction >= 2 ? 1 : 0; }

void PlaceInside(RectTransform* rect, int axis, bool reversed, float from, float to) {
  if (!rect) return;
  Vector2 min = rect->anchorMin(), max = rect->anchorMax();
  float a = reversed ? 1 - to : from, b = reversed ? 1 - from : to;
  if (axis == 0) {
    min.x = a;
    max.x = b;
  } else {
    min.y = a;
    max.y = b;
  }
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
}

}  // namespace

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
  PlaceInside(fillRect.Get(), AxisOf(d), Reversed(d), 0, n);
  PlaceInside(handleRect.Get(), AxisOf(d), Reversed(d), n, n);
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
  float t = AxisOf(d) == 0 ? (r.width > 0 ? (local.x - r.xMin()) / r.width : 0)
                           : (r.height > 0 ? (local.y - r.yMin()) / r.height : 0);
  t = std::clamp(t, 0.0f, 1.0f);
  SetNormalizedValue(Reversed(d) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable() && e.button == PointerButton::Left) UpdateDrag(e, e.pressEventCamera());
}

void Slider::OnDrag(PointerEventData& e) {
  if (isActiveAndEnabled() && IsInteractable() && e.button == PointerButton::Left)
    UpdateDrag(e, e.pressEventCamera());
}

// ---- Scrollbar ----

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
  PlaceInside(handleRect.Get(), AxisOf(d), Reversed(d), movement, movement + size_);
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
  float remaining = (AxisOf(d) == 0 ? r.width : r.height) * (1 - size_);
  if (remaining <= 0) return;
  float t = (AxisOf(d) == 0 ? handleCorner.x : handleCorner.y) / remaining;
  t = std::clamp(t, 0.0f, 1.0f);
  SetValue(Reversed(d) ? 1 - t : t);
}

}  // namespace Engine
