#pragma once
// The finished keyword object of the construction game: a tap (released where it was pressed)
// plays its "touch" animation and its sparkle; a press while "touch" plays is ignored.
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"

namespace Construction {

class ConstructionObject : public Engine::MonoBehaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
 public:
  // Set in the scene, optional: becomes the animator's controller when the object is made.
  std::shared_ptr<Engine::AnimatorController> overController;
  Engine::Ref<Engine::Animator> anim;
  bool isClick = false;
  Engine::Vector2 clickPosition;
  int touches = 0;

  void ShowTouchAnimation();
  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
};

}  // namespace Construction
