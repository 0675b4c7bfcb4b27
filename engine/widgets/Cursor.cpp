/*
 * Shows, moves and blinks a hand through an animator and an image found among the object's
 * children at Awake; either may be absent. A type is shown at once, while the fade-out and the
 * caller's completion follow from a timed wait. Movement and blinking are routines that advance
 * once a frame, and a blink goes through the same call that shows the hand.
 */
#include "engine/widgets/Cursor.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Common {

void Cursor::Awake() {
  animator = GetComponentInChildren<Engine::Animator>(true);
  image = GetComponentInChildren<Engine::Image>(true);
  typeId_ = Engine::Animator::StringToHash("type");
  fadeInId_ = Engine::Animator::StringToHash("fadein");
  fadeOutId_ = Engine::Animator::StringToHash("fadeout");
  SetCursor(eCursorType::None, 2, nullptr);
}

// None hides the hand and returns early, so its onComplete is dropped. For other types a
// fadeOutTime of zero or less completes inside the call, without a fade-out.
void Cursor::SetCursor(eCursorType type, float fadeOutTime, std::function<void()> onComplete) {
  if (image) image->SetEnabled(type != eCursorType::None);
  if (animator) animator->SetInteger(typeId_, static_cast<int>(type));
  if (type == eCursorType::None) return;
  if (animator) animator->SetTrigger(fadeInId_);
  if (fadeOutTime > 0) {
    fade_ = EngineExtension::WaitForSeconds(this, fadeOutTime, [this, onComplete = std::move(onComplete)] {
      if (animator) animator->SetTrigger(fadeOutId_);
      if (onComplete) onComplete();
    });
  } else if (onComplete) {
    onComplete();
  }
}

void Cursor::Move(Engine::Vector3 position, float movingTime) {
  Engine::Vector3 target = position;
  if (auto* camera = Engine::Camera::main()) target = camera->WorldToScreenPoint(position);
  // A time of about zero jumps, which also keeps MoveOver from dividing by it.
  if (std::fabs(movingTime) < 1e-6f) {
    transform()->SetPosition(target);
    return;
  }
  StartRoutine(MoveOver(target, movingTime));
}

Engine::Routine Cursor::MoveOver(Engine::Vector3 target, float movingTime) {
  Engine::Vector3 from = transform()->position();
  float elapsed = 0;
  // The last pass overshoots the time and the cap at 1 puts it on the target: elapsed 1.02 of 1 s
  // gives Lerp 1.
  while (elapsed <= movingTime) {
    elapsed += Engine::Time::deltaTime();
    transform()->SetPosition(Engine::Vector3::Lerp(from, target, std::min(1.0f, elapsed / movingTime)));
    co_await Engine::NextFrame();
  }
}

Engine::Routine Cursor::Blink(std::function<bool()> outCondition) {
  float elapsed = 0;
  for (;;) {
    // Asked before time is added, so a condition that already holds ends the routine without a
    // hint.
    if (outCondition && outCondition()) co_return;
    elapsed += Engine::Time::deltaTime();
    if (elapsed > 5) {
      SetCursor(eCursorType::Touch, 2, nullptr);
      elapsed = 0;
    }
    co_await Engine::NextFrame();
  }
}

void Cursor::SetNativeSize() {
  if (!image) return;
  auto describe = [this] {
    auto sprite = image->sprite();
    auto size = static_cast<Engine::RectTransform*>(image->transform())->sizeDelta();
    return (sprite ? sprite->name() : std::string()) + " : " + Debug::TextOf(size.x) + "*" +
           Debug::TextOf(size.y);
  };
  Debug::Log(describe());
  image->SetNativeSize();
  Debug::Log(describe());
}

}  // namespace Common
