#pragma once
// The cake activity's equation: three boxes (first addend, second addend, sum), children named
// "back_0" to "back_2", and the highlight rings of its plus and equals signs.
#include <array>
#include <vector>

#include "activities/stem/cake_addition/AdditionActivityHost.h"
#include "activities/stem/cake_addition/AdditionActivityQuestion.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Addition {

class AdditionActivityQuestionPanel : public Engine::MonoBehaviour {
 public:
  static constexpr int questionStep = 3;

  std::vector<Engine::Ref<AdditionActivityQuestion>> questionObjests;
  std::vector<int> questionData;
  // Set in the scene.
  Engine::Ref<Engine::Image> plusOutline, equalsOutline;
  // The manager: handed by it.
  CakeHost host;
  int currentCalcIndex = 0;

  // [first addend, second addend, the manager's sum], then the boxes collected, reset and filled.
  void InitializeQuestionData(std::array<int, 2> question);
  void CollectQuestionObjects();
  void ResetValues();
  void ApplyQuestionData();
  // After `waitTime`, the current box waits for its number (nothing past the sum).
  Engine::Routine ShowCurrentQuestion(float waitTime);
  // The current box shows its number and the step advances.
  void ShowCurrentAnswer();
  void OutlineEffectForMath(int count);
  void OutlineEffectForNumber(int count);
};

}  // namespace Addition
