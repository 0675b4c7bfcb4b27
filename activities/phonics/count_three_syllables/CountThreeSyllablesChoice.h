#pragma once
// One answer button of syllable counting, standing for one, two or three syllables. A tap while
// `ableTouch` holds is judged against the current question and recorded; the button itself stays
// interactable while taps are refused.
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"

namespace CountThreeSyllables {

class CountThreeSyllablesBottom;
class CountThreeSyllablesManager;

class CountThreeSyllablesChoice : public Engine::MonoBehaviour {
 public:
  // 0, 1 and 2 for one, two and three syllables.
  int number = -1;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<CountThreeSyllablesBottom> bottom;
  Engine::Ref<CountThreeSyllablesManager> manager;
  bool ableTouch = false;

  // The tap handler: refused while `ableTouch` is off; otherwise judged, recorded and answered.
  void OnClick();
  // Whether the current question's syllable count is this button's number.
  bool CheckCorrect() const;
  void PlayAnimation(const char* trigger);
  void SetEnableButton(bool enabled) { ableTouch = enabled; }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace CountThreeSyllables
