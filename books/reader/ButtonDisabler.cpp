/*
 * Blocks repeated clicks for a delay measured once at start: the greatest length among the
 * AnimationBase targets of the button's persistent click events, or 0 if there are none. OnClick
 * disables the button and starts the wait that enables it again; ResetButton cuts the wait short.
 */
#include "books/reader/ButtonDisabler.h"

#include <algorithm>

#include "books/reader/AnimationBase.h"

namespace VeskBook2::UI {

void ButtonDisabler::Start() {
  button_ = GetComponent<Engine::Button>();
  disableTime_ = 0;
  if (!button_) return;
  auto& click = button_->onClick;
  for (int i = 0; i < click.GetPersistentEventCount(); ++i)
    if (auto* animation = dynamic_cast<Animation::AnimationBase*>(click.GetPersistentTarget(i)))
      disableTime_ = std::max(disableTime_, animation->Length());
  // The button may outlive this component: the listener holds it weakly.
  Engine::Ref<ButtonDisabler> self = this;
  button_->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void ButtonDisabler::OnClick() {
  if (!button_) return;
  button_->SetInteractable(false);
  // An earlier wait is stopped first, or it would enable the button before this click's own time
  // has passed.
  StopRoutine(enabling_);
  enabling_ = StartRoutine(EnableAfter(disableTime_));
}

Engine::Routine ButtonDisabler::EnableAfter(float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  if (button_) button_->SetInteractable(true);
}

void ButtonDisabler::ResetButton() {
  StopRoutine(enabling_);
  if (button_) button_->SetInteractable(true);
}

}  // namespace VeskBook2::UI
