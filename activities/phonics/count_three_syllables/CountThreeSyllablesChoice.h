#pragma once
// One answer button of syllable counting, standing for one, two or three syllables; its taps go
// through the answer panel's choice set.
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"

namespace CountThreeSyllables {

class CountThreeSyllablesChoice : public Engine::MonoBehaviour {
 public:
  // 0, 1 and 2 for one, two and three syllables.
  int number = -1;
  Engine::Ref<Engine::Animator> animator;

  void PlayAnimation(const char* trigger);

 protected:
  void Awake() override;
};

}  // namespace CountThreeSyllables
