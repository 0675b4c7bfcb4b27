/*
 * Gathers the panel's answer buttons and success effects once, in Awake, and then passes animation
 * triggers and the touch lock on to every button. The order of the children matters, because a
 * choice uses its number as an index into the effects.
 */
#include "activities/phonics/count_three_syllables/CountThreeSyllablesBottom.h"

#include <string>

#include "activities/phonics/count_three_syllables/CountThreeSyllablesChoice.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "engine/debug/Debug.h"

namespace CountThreeSyllables {

void CountThreeSyllablesBottom::Awake() {
  choices_.clear();
  correctFXList_.clear();
  choiceButtons_.clear();
  // A child with both components counts as a choice only.
  for (auto* child : transform()->children()) {
    if (auto* choice = child->GetComponent<CountThreeSyllablesChoice>())
      choices_.emplace_back(choice);
    else if (auto* fx = child->GetComponent<Engine::ParticleSystem>())
      correctFXList_.emplace_back(fx);
  }
  // Built from the finished list, so an index means the same answer in both.
  for (auto& choice : choices_) choiceButtons_.emplace_back(choice->GetComponent<Engine::Button>());
}

void CountThreeSyllablesBottom::Start() {
  if (!CountThreeSyllablesManager::Instance()) Debug::LogError("manager is null.");
}

void CountThreeSyllablesBottom::PlayAnimationChoices(const char* trigger,
                                                     const CountThreeSyllablesChoice* except) {
  for (auto& choice : choices_)
    if (choice && choice.Get() != except) choice->PlayAnimation(trigger);
}

void CountThreeSyllablesBottom::SetEnableButton(bool enabled) {
  for (auto& choice : choices_)
    if (choice) choice->SetEnableButton(enabled);
}

bool CountThreeSyllablesBottom::buttonsEnabled() const {
  // One touchable button is enough for true.
  for (auto& choice : choices_)
    if (choice && choice->ableTouch) return true;
  return false;
}

}  // namespace CountThreeSyllables
