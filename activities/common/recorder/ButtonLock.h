#pragma once
// The speaking activities' tap lock: after a state change a button ignores taps for a second (its
// component is switched off and back on), so that a double tap does not start and stop at once.
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Speaking {

struct ButtonLock {
  static constexpr float Seconds = 1.0f;
  // Switches `button` off now and, on `host`, back on after `seconds`.
  static void Lock(Engine::MonoBehaviour* host, Engine::Button* button, float seconds = Seconds);
};

}  // namespace Speaking
