/*
 * Funnels left clicks and submits into Press, which invokes onClick only while active, enabled and
 * interactable.
 */
#include "platform/ui/Button.h"

namespace Engine {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace Engine
