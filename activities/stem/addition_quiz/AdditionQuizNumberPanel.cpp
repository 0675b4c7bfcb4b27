/*
 * Draws the choices for each step of the sum, deals them out to the numbers and plays the panel's
 * showing and hiding. InitializeNumberPanel opens a round by storing the three targets and
 * rewinding the step; each ShowNextNumberPanel then deals for the next target and moves
 * sampleShowCount on. PlayAffordanceAllNumber is the prompt for an idle child.
 */
#include "activities/stem/addition_quiz/AdditionQuizNumberPanel.h"

#include <algorithm>

#include "activities/stem/addition_quiz/AdditionQuizParts.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace Addition {

void AdditionQuizNumberPanel::InitializeNumberPanel(const std::array<int, 3>& targets) {
  // The numbers are gathered on the first call alone, so host has to be set before it: the value
  // is copied to each number there.
  if (!collected_) {
    collected_ = true;
    for (int i = 0; i < transform()->childCount(); ++i) {
      auto* holder = transform()->GetChild(i);
      if (holder->childCount() == 0) continue;
      auto* first = holder->GetChild(0);
      auto* number = first->GetComponent<AdditionQuizNumber>();
      if (!number) continue;
      number->host = host;
      number->Initialize();
      numbers.emplace_back(number);
    }
  }
  sampleShowCount = 0;
  sampleAllCount = 3;
  questionSamples = targets;
}

void AdditionQuizNumberPanel::ShowNextNumberPanel(bool show, float wait) {
  // The quiz also calls this after the third right answer, when no target is left; the call then
  // just rewinds the count.
  if (sampleShowCount >= sampleAllCount) {
    Debug::Log("Next");
    sampleShowCount = 0;
    return;
  }
  int target = questionSamples[static_cast<size_t>(sampleShowCount)];
  int choices = static_cast<int>(numbers.size());
  tempExamples = {target};
  // Nine distractors at most exist below 10; more choices than values cannot be filled.
  int lo = target < 10 ? 1 : 10, hi = target < 10 ? 10 : 21;
  // room is how many different values can be had, the target included, and it keeps the loop below
  // from running forever. Range leaves out hi: target 7 draws from 1 to 9, so room is 9; target 12
  // draws from 10 to 20, so room is 11; target 25 lies outside that range and makes it 12.
  int room = hi - lo + (target >= lo && target < hi ? 0 : 1);
  while (static_cast<int>(tempExamples.size()) < std::min(choices, room)) {
    int d = Engine::Random::Range(lo, hi);
    if (std::find(tempExamples.begin(), tempExamples.end(), d) == tempExamples.end())
      tempExamples.push_back(d);
  }
  // The target is first in tempExamples, so the mixed order is what puts it in a random place.
  auto order = Mixed(choices);
  for (size_t k = 0; k < numbers.size(); ++k) {
    auto& number = numbers[static_cast<size_t>(order[k])];
    if (!number) continue;
    if (k < tempExamples.size()) {
      number->SetExpampleData(tempExamples[k], tempExamples[k] == target);
    } else {
      // SetExpampleData switches the text on, so a surplus number is blanked after the call.
      number->SetExpampleData(0, false);
      if (number->numText) number->numText->SetEnabled(false);
    }
  }
  if (show) StartRoutine(ShowPanel(true, wait));
  ++sampleShowCount;
}

Engine::Routine AdditionQuizNumberPanel::ShowPanel(bool show, float wait) {
  if (wait > 0) co_await Engine::WaitForSeconds(wait);
  if (show) {
    if (auto* m = host.Get()) m->PlayEffectSound(QuizEffectSound::Show_Panel, true);
    Trigger(animator.Get(), "show");
  } else {
    Trigger(animator.Get(), "hide");
  }
  if (group) {
    // An unfinished fade would go on writing the alpha against the new one.
    Engine::Tweens::Kill(group.Get());
    Engine::TweenFade(group.Get(), show ? 1.0f : 0.0f, 0.3f);
  }
}

void AdditionQuizNumberPanel::PlayAffordanceAllNumber() {
  auto* m = host.Get();
  // Once the tutorial is cleared the instruction is reported but not played here; before that
  // PlayTutorialSound does both.
  if (ExerciseTutorial::IsCleared()) {
    if (affordancePrompts.Next() && m) CommonDataCollectionManager::AudioPlayed(m->InstructionAudio());
  } else if (m) {
    m->PlayTutorialSound();
  }
  for (auto& number : numbers)
    if (number) number->PlayAffordance();
  ExerciseTutorial::ResetTimer();
}

}  // namespace Addition
