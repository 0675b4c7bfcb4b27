/*
 * Switches a button off at once; a routine on the host switches it back on after the wait, if the
 * button still exists.
 */
#include "activities/common/recorder/ButtonLock.h"

namespace Speaking {

namespace {

Engine::Routine Unlock(Engine::Ref<Engine::Button> button, float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  if (button) button->SetEnabled(true);
}

}  // namespace

void ButtonLock::Lock(Engine::MonoBehaviour* host, Engine::Button* button, float seconds) {
  if (!host || !button) return;
  button->SetEnabled(false);
  host->StartRoutine(Unlock(button, seconds));
}

}  // namespace Speaking
