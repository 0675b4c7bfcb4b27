#pragma once
// One box of the cake activity's equation: its number (the text of its child "number", with an
// outline effect) fades out while the box waits and in when it is revealed, with the box's particle
// effect.
#include "activities/stem/addition_states/AdditionStates.h"
#include "engine/components/UITextOutline.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Addition {

class AdditionActivityQuestion : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> number;
  Engine::Ref<VeskUI::UITextOutline> outline;
  Engine::Ref<Engine::ParticleSystem> fx;
  bool Active = false;
  QuestionState currentState = QuestionState::None;

  int Answer() const { return answer_; }
  // Stores the number and shows it as the text.
  void SetAnswer(int value);
  void SetQuestionState(QuestionState state);
  // The outline's alpha to 1 (`show`) or 0, at once (`direct`) or over 0.5 s.
  void ShowOutline(bool show, bool direct);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FadeNumber(float alpha, float duration);
  int answer_ = 0;
};

}  // namespace Addition
