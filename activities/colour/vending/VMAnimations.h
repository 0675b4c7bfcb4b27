#pragma once
// The vending machine's three animations, each an object with its own animator whose clip end
// calls the part back: the coin going into the slot ("coin_input_ani" -> ActiveVM), the surprise
// coming out of a cloud ("cloud_ani" -> VMResultFinish) and the tutorial ("tutorial" -> TutorialEnd).
// Each hides itself when created.
#include <functional>

#include "activities/colour/vending/ColorCoin.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

class VMColor : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> insertCoinAnimator;
  // The image of the child "coin_image".
  Engine::Ref<Engine::Image> coinImg;
  Engine::Ref<ColorCoin> currCoin;
  std::function<void()> OnFinish;

  void InsertCoin(ColorCoin* coin, std::function<void()> onFinish);
  void ActiveVM();

 protected:
  void Awake() override;
};

class VMResult : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> ResultAnimator;
  // The image of the child "object".
  Engine::Ref<Engine::Image> result_img;
  Engine::Ref<ColorCoin> currCoin;
  std::function<void()> OnFinish;
  // Seconds between the surprise sound and the end of the result.
  float delay = 0;

  void ResultOpen(ColorCoin* coin, std::function<void()> onFinish);
  void VMResultFinish();

 protected:
  void Awake() override;

 private:
  Engine::Routine FinishAfterDelay();
};

class VMTutorialColor : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> tutorialAnimator;
  std::function<void()> OnFinish;
  bool IsClear() const { return clear_; }

  void TutorialOpen(std::function<void()> onFinish);
  void TutorialStart();
  void TutorialEnd();

 protected:
  void Awake() override;

 private:
  bool clear_ = false;
};
