#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/DrawActivity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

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

bool Selectable::IsInteractable() const { return interactable_ && groupsAbove_.Above(this).interactable; }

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
  if (!FollowInteractable()) DrawActivity::Quiet();
}

bool Selectable::FollowInteractable() {
  bool now = IsInteractable();
  if (now == lastInteractable_) return false;
  lastInteractable_ = now;
  RefreshState();
  return true;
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

}  // namespace Engine
