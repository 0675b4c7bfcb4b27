/*
 * Walks the equation through its steps. InitializeQuestionData loads the numbers into hidden
 * boxes; ShowCurrentQuestion and ShowCurrentAnswer then share currentCalcIndex to open a box and
 * reveal it, and after the second addend the manager's InReview is set. The two OutlineEffect
 * methods take an explicit index instead and light signs and boxes with their sounds.
 */
#include "activities/stem/cake_addition/AdditionActivityQuestionPanel.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Addition {

void AdditionActivityQuestionPanel::InitializeQuestionData(std::array<int, 2> question) {
  auto* m = host.Get();
  // The third entry is the manager's sum; the two addends are added up only when no host is set.
  questionData = {question[0], question[1], m ? m->CurrentAnswer() : question[0] + question[1]};
  CollectQuestionObjects();
  ResetValues();
  ApplyQuestionData();
}

void AdditionActivityQuestionPanel::CollectQuestionObjects() {
  // The boxes are looked up once and kept for later questions. A child without a match leaves a
  // null entry, so that box i still pairs with questionData[i].
  if (!questionObjests.empty()) return;
  int count = transform()->childCount();
  questionObjests.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto* child = transform()->Find(Engine::Format("back_{0}", i));
    auto* box = child ? child->GetComponent<AdditionActivityQuestion>() : nullptr;
    if (!box) Debug::LogWarning(Engine::Format("No AdditionQuizQuestion index = {0}", i));
    questionObjests[static_cast<size_t>(i)] = box;
  }
}

void AdditionActivityQuestionPanel::ResetValues() {
  currentCalcIndex = 0;
  for (auto& box : questionObjests)
    if (box) box->SetQuestionState(QuestionState::Inactive_direct);
  if (plusOutline) plusOutline->SetEnabled(false);
  if (equalsOutline) equalsOutline->SetEnabled(false);
}

void AdditionActivityQuestionPanel::ApplyQuestionData() {
  // All or nothing: with two boxes for three numbers, neither box gets a number.
  if (questionData.size() != questionObjests.size()) {
    Debug::LogWarning("Pz check Size is different");
    return;
  }
  for (size_t i = 0; i < questionData.size(); ++i)
    if (questionObjests[i]) questionObjests[i]->SetAnswer(questionData[i]);
}

Engine::Routine AdditionActivityQuestionPanel::ShowCurrentQuestion(float waitTime) {
  if (currentCalcIndex > 2) co_return;
  co_await Engine::WaitForSeconds(waitTime);
  // The index is read after the wait, so the box opened is the one current at that moment.
  auto i = static_cast<size_t>(currentCalcIndex);
  if (i < questionObjests.size() && questionObjests[i])
    questionObjests[i]->SetQuestionState(QuestionState::Active);
}

void AdditionActivityQuestionPanel::ShowCurrentAnswer() {
  auto i = static_cast<size_t>(currentCalcIndex);
  if (i < questionObjests.size() && questionObjests[i])
    questionObjests[i]->SetQuestionState(QuestionState::ShowNumber);
  ++currentCalcIndex;
  // From step 0 the index becomes 1 and the second addend's box opens a second later; from step 1
  // it becomes 2 and the review begins, leaving the sum's box closed here.
  if (currentCalcIndex < 2)
    StartRoutine(ShowCurrentQuestion(1));
  else if (auto* m = host.Get())
    m->InReview = true;
}

void AdditionActivityQuestionPanel::OutlineEffectForMath(int count) {
  auto* m = host.Get();
  switch (count) {
    case 0:
      if (plusOutline) plusOutline->SetEnabled(false);
      if (equalsOutline) equalsOutline->SetEnabled(false);
      break;
    case 1:
      // The plus stays lit when step 2 lights the equals sign; step 0 clears both.
      if (plusOutline) plusOutline->SetEnabled(true);
      if (m) m->PlayEffectSound(ActivityEffectSound::Plus, true);
      break;
    case 2:
      if (equalsOutline) equalsOutline->SetEnabled(true);
      if (m) m->PlayEffectSound(ActivityEffectSound::Equals, true);
      break;
    default:
      break;
  }
}

void AdditionActivityQuestionPanel::OutlineEffectForNumber(int count) {
  auto i = static_cast<size_t>(count);
  if (count < 0 || i >= questionObjests.size() || !questionObjests[i]) return;
  if (auto* m = host.Get(); m && i < questionData.size()) m->PlayNumberSound(questionData[i], true);
  questionObjests[i]->SetQuestionState(QuestionState::ShowNumber);
  questionObjests[i]->ShowOutline(true, false);
}

}  // namespace Addition
