#pragma once
#include <array>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/stem/addition_quiz/AdditionQuizHost.h"
#include "activities/stem/addition_quiz/AdditionQuizQuestion.h"

namespace Addition {

// The sum's three boxes, the placeholders under them and the outlines of its signs.
class AdditionQuizQuestionPanel : public Engine::MonoBehaviour {
 public:
  static constexpr int QuestionStep = 3;

  // The quiz: handed by it when it finds this part.
  QuizHost host;
  std::vector<Engine::Ref<AdditionQuizQuestion>> questionObjests;
  std::vector<Engine::Ref<Engine::GameObject>> blankObjs;
  std::array<int, 3> questionData{};
  int currentCalcIndex = 0;
  Engine::Ref<Engine::Graphic> plusOutline, equalsOutline;

  void InitializeQuestionData(const std::array<int, 3>& numbers);
  // After `wait`, the box currentCalcIndex is asked.
  Engine::Routine ShowCurrentQuestion(float wait);
  void ShowCurrentAnswer();
  void ResetValues();
  void HideQuestionObj();
  void ShowCurrentMark(bool show);
  void OutlineEffectForMath(int step);
  void OutlineEffectForNumber(int step);

 private:
  void Collect();
  bool collected_ = false;
};

}  // namespace Addition
