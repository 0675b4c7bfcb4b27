#pragma once
#include "activities/common/ActivityBase.h"
#include "activities/stem/addition_states/AdditionStates.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Addition {

// One box of the sum ("back_{0}"): its question mark, its number and its outline.
class AdditionQuizQuestion : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> mark;
  Engine::Ref<Engine::Text> number;
  Engine::Ref<Engine::Image> light;
  Engine::Ref<Engine::ParticleSystem> fx;
  int index = 0;
  bool Active = false;
  QuestionState currentState = QuestionState::None;

  void Initialize();
  int answer() const { return answer_; }
  // Also writes the number into its text.
  void SetAnswer(int value);
  void SetQuestionState(QuestionState state);
  void ShowOutline(bool show, bool direct);
  void ShowMark(bool show);

 protected:
  void OnDestroy() override;

 private:
  int answer_ = 0;
};

}  // namespace Addition
