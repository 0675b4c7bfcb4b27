/*
 * Leads the sum through its three boxes. InitializeQuestionData stores the numbers and rewinds
 * currentCalcIndex, ShowCurrentQuestion opens the box at that index, and ShowCurrentAnswer reveals
 * it and either opens the next or asks the host for the review. The outline methods take their
 * step from the caller instead, as the review walks the finished sum again.
 */
#include "activities/stem/addition_quiz/AdditionQuizQuestionPanel.h"

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Addition {

// Runs once, from the first InitializeQuestionData, because a second pass would append every box
// again.
void AdditionQuizQuestionPanel::Collect() {
  collected_ = true;
  for (int i = 0; i < QuestionStep; ++i) {
    if (auto* t = transform()->Find(Engine::Format("back_{0}", i))) {
      auto* q = t->GetComponent<AdditionQuizQuestion>();
      if (!q) q = t->gameObject()->AddComponent<AdditionQuizQuestion>();
      q->Initialize();
      questionObjests.emplace_back(q);
    }
    auto* blank = transform()->Find(Engine::Format("blank_{0}", i));
    if (!blank) Debug::LogErrorFormat("No QuestionPanel BlankObjects index = {0}", i);
    // A missing placeholder is stored as null, so that a place in blankObjs still equals its step.
    blankObjs.emplace_back(blank ? blank->gameObject() : nullptr);
  }
  auto outline = [this](const char* name) -> Engine::Graphic* {
    auto* t = transform()->Find(name);
    auto* ring = t ? t->Find("Outline") : nullptr;
    return ring ? ring->GetComponent<Engine::Graphic>() : nullptr;
  };
  plusOutline = outline("Plus");
  equalsOutline = outline("Equal");
  if (!plusOutline) Debug::LogError("Not Found plusOutline in AdditionQuizQuestionPanel.");
  if (!equalsOutline) Debug::LogError("Not Found equalsOutline in AdditionQuizQuestionPanel.");
}

void AdditionQuizQuestionPanel::InitializeQuestionData(const std::array<int, 3>& numbers) {
  questionData = numbers;
  if (!collected_) Collect();
  ResetValues();
  for (size_t i = 0; i < questionObjests.size() && i < numbers.size(); ++i)
    if (questionObjests[i]) questionObjests[i]->SetAnswer(numbers[i]);
}

// The quiz also calls this by itself between rounds, where it starts the fade of the old numbers
// before the boxes are switched off.
void AdditionQuizQuestionPanel::ResetValues() {
  currentCalcIndex = 0;
  for (auto& q : questionObjests)
    if (q) q->SetQuestionState(QuestionState::Inactive);
  if (plusOutline) plusOutline->SetEnabled(false);
  if (equalsOutline) equalsOutline->SetEnabled(false);
}

Engine::Routine AdditionQuizQuestionPanel::ShowCurrentQuestion(float wait) {
  if (currentCalcIndex > 2) co_return;
  co_await Engine::WaitForSeconds(wait);
  // The index is read after the wait, so the box opened is the one current at that moment. The
  // second test covers an index that has moved past the last box meanwhile.
  auto i = static_cast<size_t>(currentCalcIndex);
  if (i > 2) co_return;
  if (i < questionObjests.size() && questionObjests[i])
    questionObjests[i]->SetQuestionState(QuestionState::Active);
  if (i < blankObjs.size() && blankObjs[i]) blankObjs[i]->SetActive(false);
}

void AdditionQuizQuestionPanel::ShowCurrentAnswer() {
  auto i = static_cast<size_t>(currentCalcIndex);
  if (i < questionObjests.size() && questionObjests[i])
    questionObjests[i]->SetQuestionState(QuestionState::ShowNumber);
  // The index moves on at once, though the next box opens a second later. From 0 it goes to 1 and
  // box 1 is asked; from 2 it goes to 3, which no box has, and the review starts.
  ++currentCalcIndex;
  if (currentCalcIndex < 3)
    StartRoutine(ShowCurrentQuestion(1));
  else if (auto* m = host.Get())
    m->StartReview();
}

// The reverse of what asking does: the boxes go and their placeholders return for the next round.
void AdditionQuizQuestionPanel::HideQuestionObj() {
  for (auto& q : questionObjests)
    if (q) q->gameObject()->SetActive(false);
  for (auto& b : blankObjs)
    if (b) b->SetActive(true);
}

void AdditionQuizQuestionPanel::ShowCurrentMark(bool show) {
  // After the third answer the index is 3 and the bounds test turns the call into nothing.
  auto i = static_cast<size_t>(currentCalcIndex);
  if (i < questionObjests.size() && questionObjests[i]) questionObjests[i]->ShowMark(show);
}

// Step 0 clears both signs, 1 lights the plus and 2 the equals. The plus stays lit at step 2, so
// the outlines build up along the sum.
void AdditionQuizQuestionPanel::OutlineEffectForMath(int step) {
  auto* m = host.Get();
  if (step == 0) {
    if (plusOutline) plusOutline->SetEnabled(false);
    if (equalsOutline) equalsOutline->SetEnabled(false);
  } else if (step == 1) {
    if (plusOutline) plusOutline->SetEnabled(true);
    if (m) m->PlayEffectSound(QuizEffectSound::Plus, true);
  } else if (step == 2) {
    if (equalsOutline) equalsOutline->SetEnabled(true);
    if (m) m->PlayEffectSound(QuizEffectSound::Equals, true);
  }
}

void AdditionQuizQuestionPanel::OutlineEffectForNumber(int step) {
  if (step < 0 || step > 2) return;
  // The number is spoken by force, so a word still sounding doesn't silence the review. The
  // outline it fades in stays until the box is made Inactive.
  if (auto* m = host.Get()) m->PlayNumberSound(questionData[static_cast<size_t>(step)], true);
  auto i = static_cast<size_t>(step);
  if (i < questionObjests.size() && questionObjests[i]) questionObjests[i]->ShowOutline(true, false);
}

}  // namespace Addition
