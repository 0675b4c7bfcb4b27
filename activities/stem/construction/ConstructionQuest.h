#pragma once
// The construction game's puzzle: the keyword drawn as one picture ("Quest") over its numbered
// slots ("Answers/1".."n"), the numbered parts (each with its "image" the child drags), and the
// effects played as a slot fills ("FX/effect_k"). After the opening the slots fade and fly to the
// parts, the parts show, and each part dropped on its own slot stays there.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Construction {

class ConstructionAnswer : public Engine::MonoBehaviour {
 public:
  std::function<void()> onCorrect;
  int answerIndex = 0;
  Engine::Ref<Engine::Image> sprite;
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
  bool isSubmitted = false;
  Engine::Ref<Engine::Animator> animator;
  Engine::Vector3 originPos;
  Engine::Vector3 originScale = Engine::Vector3::one();
  int answerIndex = 0;
  bool isClick = false;
  Engine::Ref<Activities::DragPiece> piece;

  bool IsSubmitted() const { return isSubmitted; }
  void StartAffordance();
  void ShowSprite(bool show);
  Engine::Routine GoOriginPosition();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SampleMouseDown();
  void SampleMouseUp(const std::vector<Engine::RaycastResult>& hits);
};

class ConstructionQuest : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  VESK_ENUM_IN_CLASS(TimeState, int, Intro = 0, Tutorial = 1, Affordance = 2, End = 3)

  Engine::Ref<Engine::Image> quest;
  std::vector<Engine::Ref<ConstructionAnswer>> answers;
  std::vector<Engine::Ref<ConstructionSample>> samples;
  Engine::Ref<Engine::Transform> hand;
  TimeState timeState = TimeState::Intro;

  ConstructionSample* GetNotSubmittedSample() const;
  void SetNextTimeState();
  void PlayCorrectEffects(int k);
  void StartTutorial();
  void StartAffordance();
  void StopTutorial();
  // A press on the whole picture replays the keyword.
  void OnPointerDown(Engine::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  void FindObjects();
  Engine::Routine ShowOpening();
  Engine::Routine ShowTutorial(Engine::Vector3 from, Engine::Vector3 to);
  int tutorialIndex_ = 0;
  Engine::RoutineHandle tutorialRoutine_;
};

// The puzzle of `keyword` in `parts` parts, made in code under `parent` ("Quest_<keyword>").
ConstructionQuest* BuildQuest(Engine::Transform* parent, const std::string& keyword, int parts);

}  // namespace Construction
