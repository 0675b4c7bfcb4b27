/*
 * Swaps a renderer's picture in a timed routine, returning to the one that Awake remembered.
 */
#include "activities/common/drag3d/Blinker.h"

#include "platform/scene/Routine.h"

namespace ZentriExerciseNumbers {

void Blinker::Awake() {
  renderer = GetComponent<Engine::SpriteRenderer>();
  if (renderer) originSprite = renderer->sprite;
}

Engine::Routine Blinker::Blink() {
  for (int i = 0; i < 2; ++i) {
    // The renderer is tested again after each wait, because it may have been destroyed meanwhile.
    if (renderer) renderer->sprite = blinkSprite;
    co_await Engine::WaitForSeconds(0.3f);
    if (renderer) renderer->sprite = originSprite;
    co_await Engine::WaitForSeconds(0.3f);
  }
}

}  // namespace ZentriExerciseNumbers
