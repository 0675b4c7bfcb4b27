#pragma once
// The construction game's puzzle, an object of the 3D scene loaded from "Construction_{id}/Quest_{keyword}":
// the keyword drawn as one picture ("Quest") over its numbered slots ("Answers/1".."n", each a
// sprite with a collider), the numbered parts (each with an animator and the "image" the child
// drags), and the effects played as a slot fills ("FX/effect_k"). After the opening the slots
// fade and fly to the parts, the parts show, and each part dropped on its own slot stays there.
// Parts follow the primary pointer through rays from the main camera.
#include <functional>
#include <string>
#include <vector>

#include "activities/stem/construction/ConstructionHost.h"
#include "platform/anim/Animator.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"

namespace Construction {

class ConstructionAnswer : public Engine::MonoBehaviour {
 public:
  // The game: handed by it when it makes the puzzle.
  ConstructionPartHost host;
  std::function<void()> onCorrect;
  int answerIndex = 0;
  Engine::Ref<Engine::SpriteRenderer> sprite;
  Engine::Vector3 originPosition, samplePosition;

  int AnswerIndex() const { return answerIndex; }
  void ShowAnswer(bool on);
  Engine::Routine GoToSamplePosition(std::function<void()> onDone);
  void CorrectAnswer();

 protected:
  void Start() override;
};

class ConstructionSample : public Engine::MonoBehaviour {
 public:
  // The game: handed by it when it makes the puzzle.
  ConstructionPartHost host;
  bool isSubmitted = false;
  Engine::Ref<Engine::Animator> animator;
  // The parent's local x and y, the image's local rotation, the parent's local scale and screen
  // depth, all taken when the part starts.
  Engine::Vector2 originPos;
  Engine::Quaternion originRot;
  Engine::Vector3 originScale = Engine::Vector3::one();
  float zCoord = 0;
  int answerIndex = 0;
  bool isClick = false;
  bool isClicked = false;
  bool isDrag = false;

  bool IsSubmitted() const { return isSubmitted; }
  void StartAffordance();
  void ShowSprite(bool show);
  Engine::Routine GoOriginPosition();

 protected:
  void Start() override;
  void Update() override;

 private:
  void SampleMouseDown();
  void SampleMouseDrag();
  void SampleMouseUp();
  Engine::Transform* Parent() const;
};

// The hint hand's move from a part to its slot, on the screen.
class ConstructionTutorial {
 public:
  static constexpr float minimumDistance = 1;
  // The two world points are taken as screen points of the main camera; the hand's image goes off.
  ConstructionTutorial(Engine::Vector3 startWorld, Engine::Vector3 endWorld, Engine::Transform* hand,
                       float moveSpeed);
  Engine::Vector3 startPos, endPos;
  Engine::Ref<Engine::Transform> hand;
  // The game: handed on by the puzzle.
  ConstructionPartHost host;
  void SetMoveSpeed(float speed) { moveSpeed_ = speed; }
  Engine::Routine ShowTutorial(std::function<void()> onFinish);
  void ShowHand(bool on);

 private:
  float moveSpeed_;
};

class ConstructionQuest : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(TimeState, int, Intro = 0, Tutorial = 1, Affordance = 2, End = 3)

  // The game: handed by it when it makes the puzzle.
  ConstructionPartHost host;
  Engine::Ref<Engine::GameObject> quest;
  std::vector<Engine::Ref<ConstructionAnswer>> answers;
  std::vector<Engine::Ref<ConstructionSample>> samples;
  std::shared_ptr<ConstructionTutorial> tutorial;
  TimeState timeState = TimeState::Intro;

  ConstructionSample* GetNotSubmittedSample() const;
  void SetNextTimeState();
  void PlayCorrectEffects(int k);
  void StartTutorial();
  void StartAffordance();
  void StopTutorial();

 protected:
  void Start() override;
  void Update() override;

 private:
  void InitailizeQuest();
  void FindObjects();
  void ShowAllAnswer();
  void InitializeTutorial();
  Engine::Routine ShowOpening();
  void SetTimeStateAfterIntro();
  Engine::RoutineHandle tutorialRoutine_;
};

}  // namespace Construction
