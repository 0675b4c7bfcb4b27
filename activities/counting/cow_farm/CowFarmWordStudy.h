#pragma once
// The cow farm's word step: the child taps one cow and hears the object word. The idle timer hints
// (the hand on a first play, else the cow's punch; the tap instruction at most 3 times).
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace ZentriExerciseNumbers {
class DragHandler;
}

namespace CowFarmCounting {

class CowFarmWordStudy : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> cow;
  Engine::Ref<Engine::Transform> handClick;
  Engine::Ref<Engine::Animator> handClickAnim;
  Engine::Ref<Engine::Canvas> canvas;
  float seconds = 5;
  std::function<void()> OnFinish;
  bool isTutorial = false;
  std::shared_ptr<Engine::AudioClip> objectSound;
  std::string objectString;
  std::shared_ptr<Engine::AudioClip> tapNarr;
  int guidancePlayCount = 0;

  void Open(std::function<void()> onFinish, bool tutorial, std::shared_ptr<Engine::AudioClip> word,
            std::string wordText, std::shared_ptr<Engine::AudioClip> tapInstruction);
  void PlayWordStudy();
  void Tutorial();
  void Affordance();
  void OnClickCow(ZentriExerciseNumbers::DragHandler* handle);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine TutorialAndAffordance();
  void PlaceHand();
  Engine::RoutineHandle hint_;
  int pressToken_ = 0;
};

}  // namespace CowFarmCounting
