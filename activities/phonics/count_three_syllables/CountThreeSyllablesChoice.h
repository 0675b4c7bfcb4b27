#pragma once
// One answer button of syllable counting, standing for one, two or three syllables.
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
  bool ableTouch = false;

  void OnClick();
  bool CheckCorrect() const;
  void PlayAnimation(const char* trigger);
  void SetEnableButton(bool enabled) { ableTouch = enabled; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<CountThreeSyllablesBottom> bottom_;
  Engine::Ref<CountThreeSyllablesManager> manager_;
};

}  // namespace CountThreeSyllables
