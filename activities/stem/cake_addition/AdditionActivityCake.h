#pragma once
// One cupcake of the cake activity's tray. Its animator's bool "big" sizes it; a tap on its child
// "cup" counts it once, while it is touchable and of the equation's current step, and tops it with
// its cream.
#include "activities/stem/cake_addition/AdditionActivityHost.h"
#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Addition {

class AdditionActivityCake : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> anim;
  // The topping shown once the cupcake is counted (the image of its child "cream").
  Engine::Ref<Engine::Image> cream;
  // The manager: handed by the tray that makes the cupcake.
  CakeHost host;
  // The group, 0 or 1: the equation step at which it may be counted.
  int CalcIndex = 0;
  bool canTouch = false;

  // Without an animator a warning and nothing; else the bool "big", and with `withTouchState`
  // also canTouch := big.
  void SizeAniamtion(bool big, bool withTouchState);
  // The idle bounce: a cupcake of the current step, outside the review and after the tutorial,
  // shrinks for 0.6 s.
  Engine::Routine Affordance();
  void OnPointerDownDelegate(Engine::BaseEventData& data);

 protected:
  void Awake() override;

 private:
  void OnCounted(bool last);
};

}  // namespace Addition
