#pragma once
// The animated hint hand of the speaking, picture-book and writing activities: shown by type,
// faded in and out by its animator, moved to the screen point of a world position, and blinked
// as a touch hint every 5 seconds until a condition holds.
#include <functional>

#include "platform/anim/Animator.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Common {

VESK_ENUM(eCursorType, int32_t, None = -1, Touch = 0, Drag = 1, Grab = 2, Other = 3)

class Cursor : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Image> image;

  void SetCursor(eCursorType type, float fadeOutTime, std::function<void()> onComplete);
  void Move(Engine::Vector3 position, float movingTime);
  Engine::Routine Blink(std::function<bool()> outCondition);
  void SetNativeSize();

 protected:
  void Awake() override;

 private:
  Engine::Routine MoveOver(Engine::Vector3 target, float movingTime);
  int typeId_ = 0, fadeInId_ = 0, fadeOutId_ = 0;
  Engine::RoutineHandle fade_;
};

}  // namespace Common
