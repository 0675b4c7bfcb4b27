#include "activities/phonics/count_three_syllables/CountThreeSyllablesChoice.h"

#include <string>

#include "activities/phonics/count_three_syllables/CountThreeSyllablesBottom.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"

namespace CountThreeSyllables {

void CountThreeSyllablesChoice::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  bottom_ = GetComponentInParent<CountThreeSyllablesBottom>(true);
  if (!bottom_) Debug::LogError("bottom is null.");
  Engine::Ref<CountThreeSyllablesChoice> self = this;
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
}

void CountThreeSyllablesChoice::Start() {
  manager_ = CountThreeSyllablesManager::Instance();
  if (!manager_) Debug::LogError("manager is null.");
}

bool CountThreeSyllablesChoice::CheckCorrect() const {
  const auto* question = manager_ ? manager_->CurrentQuestion() : nullptr;
  return question && question->syllableCount == number;
}

void CountThreeSyllablesChoice::PlayAnimation(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void CountThreeSyllablesChoice::OnClick() {
  if (!ableTouch) return Debug::Log("Can Not Touch");
  if (!manager_ || !manager_->CurrentQuestion()) return;
  ExerciseTutorial::OnTouch();
  bool correct = CheckCorrect();
  manager_->CountThreeSyllablesDataCollection(manager_->CurrentQuestion()->keyword,
                                              std::to_string(number + 1), correct);
  if (correct) {
    if (bottom_ && number >= 0 && number < static_cast<int>(bottom_->CorrectFXList().size()))
      if (auto& fx = bottom_->CorrectFXList()[number]) fx->Play();
    manager_->PlayEffect(SFXIndex::Answer);
    if (bottom_) bottom_->PlayAnimationChoices("WrongOut", this);
    manager_->IsDone = true;
  } else {
    manager_->PlayEffect(SFXIndex::Wrong);
    PlayAnimation("Wrong");
  }
}

}  // namespace CountThreeSyllables
