#pragma once
#include <array>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/stem/addition_quiz/AdditionQuizHost.h"
#include "activities/stem/addition_quiz/AdditionQuizNumber.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"

namespace Addition {

// The choices of the current step: the right number among distractors of its range.
class AdditionQuizNumberPanel : public Engine::MonoBehaviour {
 public:
  // The quiz: handed by it when it finds the panel, and by the panel to its numbers.
  QuizHost host;
  std::vector<Engine::Ref<AdditionQuizNumber>> numbers;
  Engine::Ref<Engine::Animator> animator;
  // Faded out while hidden; the choices still take drags.
  Engine::Ref<Engine::CanvasGroup> group;
  std::array<int, 3> questionSamples{};
  std::vector<int> tempExamples;
  int sampleShowCount = 0;
  int sampleAllCount = 3;
  // The hints after the tutorial: the first three mark the instruction as heard.
  Activities::PromptCount affordancePrompts;
  // The hints that still mark it.
  int affordanceCount() const { return affordancePrompts.Left(); }

  void InitializeNumberPanel(const std::array<int, 3>& targets);
  void ShowNextNumberPanel(bool show, float wait);
  Engine::Routine ShowPanel(bool show, float wait);
  void PlayAffordanceAllNumber();
  const std::vector<int>& GetCurrentExamples() const { return tempExamples; }

 private:
  bool collected_ = false;
};

}  // namespace Addition
