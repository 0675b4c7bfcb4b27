/*
 * Handles a tap on one answer button: it compares its number with the current question, records
 * the attempt and plays the reaction. A right answer sends the other buttons away through the
 * panel and marks the question done on the manager. A wrong one only shakes this button's own
 * animation, and the question stays open.
 */
#include "activities/phonics/count_three_syllables/CountThreeSyllablesChoice.h"

#include <string>

#include "activities/phonics/count_three_syllables/CountThreeSyllablesBottom.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"

using Lessons::ExerciseTutorial;

namespace CountThreeSyllables {

void CountThreeSyllablesChoice::Awake() {
  // An animator that is already assigned is kept.
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!animator) Debug::LogError("animator is null.");
  bottom = GetComponentInParent<CountThreeSyllablesBottom>();
  if (!bottom) Debug::LogError("bottom is null.");
  // The listener holds a Ref, so a click arriving after this object is gone does nothing.
  Engine::Ref<CountThreeSyllablesChoice> self = this;
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
}

void CountThreeSyllablesChoice::Start() {
  manager = CountThreeSyllablesManager::Instance();
  if (!manager) Debug::LogError("manager is null.");
}

bool CountThreeSyllablesChoice::CheckCorrect() const {
  const auto* question = manager ? manager->CurrentQuestion() : nullptr;
  return question && question->syllableCount == number;
}

void CountThreeSyllablesChoice::OnClick() {
  if (!ableTouch) {
    Debug::Log("Can Not Touch");
    return;
  }
  // Without a question nothing is recorded and the tutorial is not told of the touch.
  if (!manager || !manager->CurrentQuestion()) return;
  ExerciseTutorial::OnTouch();
  bool correct = CheckCorrect();
  // Recorded before the branches, so wrong attempts are kept too.
  manager->CountThreeSyllablesDataCollection(manager->CurrentQuestion()->keyword, std::to_string(number + 1),
                                             correct);
  if (correct) {
    // With fewer effects than buttons only the effect is skipped; the sound and the ending still
    // follow.
    if (bottom && number >= 0 && number < static_cast<int>(bottom->CorrectFXList().size()))
      if (auto& fx = bottom->CorrectFXList()[static_cast<size_t>(number)]) fx->Play();
    manager->PlayEffect(SFXIndex::Answer);
    if (bottom) bottom->PlayAnimationChoices("WrongOut", this);
    manager->IsDone = true;
  } else {
    manager->PlayEffect(SFXIndex::Wrong);
    PlayAnimation("Wrong");
  }
}

void CountThreeSyllablesChoice::PlayAnimation(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace CountThreeSyllables
