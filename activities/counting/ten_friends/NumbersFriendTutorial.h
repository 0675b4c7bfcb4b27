#pragma once
// The tutorial hand of the ten friends game: a tap shown on the waiting friend (fading in and out)
// and a drag from "point_0" to "point_1" drawn with the drag picture.
#include <memory>

#include "activities/counting/ten_friends/NumbersFriendHost.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

namespace ZentriExerciseNumbersFriend {

class NumbersFriendTutorial : public Engine::MonoBehaviour {
 public:
  enum class TutorialState { None = 0, Click = 1, Drag = 2 };

  std::shared_ptr<Engine::Sprite> dragSprite;
  // The game: handed by it when it wakes.
  NumbersFriendPartHost host;
  Engine::Ref<Engine::Transform> hand;
  Engine::Ref<Engine::Animator> handAnim;
  Engine::Vector3 startPoint, endPoint;

  TutorialState TutoState() const { return tutoState_; }
  void SetTutoState(TutorialState state) { tutoState_ = state; }
  void SetNextTutoState();
  void HideAllChidren();
  Engine::Routine ShowClickTutorial();
  Engine::Routine ShowDragTutorial();

 protected:
  void Awake() override;
  void Start() override;

 private:
  TutorialState tutoState_ = TutorialState::None;
};

}  // namespace ZentriExerciseNumbersFriend
