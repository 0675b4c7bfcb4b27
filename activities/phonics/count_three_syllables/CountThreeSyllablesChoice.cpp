#include "activities/phonics/count_three_syllables/CountThreeSyllablesChoice.h"

namespace CountThreeSyllables {

void CountThreeSyllablesChoice::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
}

void CountThreeSyllablesChoice::PlayAnimation(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace CountThreeSyllables
