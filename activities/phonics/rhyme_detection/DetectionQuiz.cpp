/*
 * Holds one car's question and passes taps on its speaker to the manager. Awake binds the parts
 * and closes the car, CreateQuiz stores and shows the word, and after SetCollider(true) a tap
 * makes the manager play the question again.
 */
#include "activities/phonics/rhyme_detection/DetectionQuiz.h"

#include "activities/common/Feedback.h"
#include "activities/phonics/rhyme_detection/DetectionLook.h"
#include "activities/phonics/rhyme_detection/DetectionTopTrain.h"
#include "lessons/widgets/ExerciseTutorial.h"

using Lessons::ExerciseTutorial;

namespace RhymeDetection {

void DetectionQuiz::Awake() {
  // Found anew on every copy: the copied fields would still name the first car's parts.
  animatorQuiz = GetComponent<Engine::Animator>();
  // A part that isn't found leaves its fields null, so the hit areas are tested before use.
  auto* button = transform()->Find("PlayBtn");
  playBtn = button ? button->gameObject() : nullptr;
  PlayBtnCollider = button ? button->GetComponent<Engine::Collider>() : nullptr;
  PlayBtnAnimator = button ? button->GetComponent<Engine::Animator>() : nullptr;
  blank = transform()->Find("Blank");
  BlankCollider = blank ? blank->GetComponent<Engine::Collider>() : nullptr;
  auto* placeholder = transform()->Find("Blank/BlankObj");
  blankObj = placeholder ? placeholder->gameObject() : nullptr;
  center = transform()->Find("Center");
  auto* fx = transform()->Find("CorrectFX");
  correctFX = fx ? fx->GetComponent<Engine::ParticleSystem>() : nullptr;
  auto* card = transform()->Find("QuestionCard");
  questionCard_ = card ? card->GetComponent<DetectionWordSign>() : nullptr;
  SetCollider(false);
}

// Data is kept even without a roof card, since the learning record takes its question from it.
Engine::Routine DetectionQuiz::CreateQuiz(KeywordData data) {
  Data = std::move(data);
  if (questionCard_) questionCard_->Show(Data.keyword);
  co_await Engine::NextFrame();
}

void DetectionQuiz::SetCollider(bool enabled) {
  // Kept apart from the colliders, so OnClickPlayBtn refuses a closed car even if it has no
  // collider to switch off.
  touchable_ = enabled;
  if (PlayBtnCollider) PlayBtnCollider->SetEnabled(enabled);
  if (BlankCollider) BlankCollider->SetEnabled(enabled);
}

void DetectionQuiz::SetAnimationTrigger(const char* trigger) { Activities::Trigger(animatorQuiz, trigger); }

void DetectionQuiz::OnClickPlayBtn() {
  auto* train = GetComponentInParent<DetectionTopTrain>(true);
  auto* manager = train ? train->manager.Get() : nullptr;
  if (!touchable_ || !manager || !manager->TopTrain) return;
  ExerciseTutorial::ResetTimer();
  manager->TopTrain->SetPlayBtnAnimationTrigger("Select");
  // The question goes through TopTrain, not through this car's own Data.
  manager->StartRoutine(manager->PlayQuestion());
}

void DetectionPlayBtn::OnPointerClick(Engine::PointerEventData&) {
  if (auto* quiz = GetComponentInParent<DetectionQuiz>()) quiz->OnClickPlayBtn();
}

}  // namespace RhymeDetection
