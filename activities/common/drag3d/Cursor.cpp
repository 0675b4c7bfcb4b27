/*
 * Fits the shared hand to this family's gesture type and to world positions, and repeats the tap
 * while a condition is unmet.
 */
#include "activities/common/drag3d/Cursor.h"

#include <cmath>

#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseCommon {

void Cursor::SetCursor(eCursorType type, float fadeOutTime, std::function<void()> onComplete) {
  // The gesture passes by number, so both enums must give the same value to the same gesture.
  Common::Cursor::SetCursor(static_cast<Common::eCursorType>(static_cast<int32_t>(type)), fadeOutTime,
                            std::move(onComplete));
}

void Cursor::Move(Engine::Vector3 position, float movingTime) {
  Engine::Vector3 target = position;
  // Without a main camera the position is used unchanged, as if already in screen units.
  if (auto* camera = Engine::Camera::main()) target = camera->WorldToScreenPoint(position);
  if (std::fabs(movingTime) < 1e-6f) {
    transform()->SetPosition(target);
    return;
  }
  Engine::TweenMove(transform(), target, movingTime).SetEase(Engine::Ease::OutExpo);
}

Engine::Routine Cursor::Blink(std::function<bool()> outCondition) {
  float elapsed = 0;
  for (;;) {
    // An empty condition never ends the loop.
    if (outCondition && outCondition()) {
      co_await Engine::NextFrame();
      co_return;
    }
    elapsed += Engine::Time::deltaTime();
    co_await Engine::NextFrame();
    // The comparison is strict: at 0.5 s a frame, ten frames make exactly 5 and the eleventh
    // brings the tap.
    if (elapsed > 5) {
      SetCursor(eCursorType::Touch, 2);
      elapsed = 0;
    }
  }
}

}  // namespace ZentriExerciseCommon
