#include "activities/phonics/count_three_syllables/CountThreeSyllablesBottom.h"

#include <string>

#include "activities/phonics/count_three_syllables/CountThreeSyllablesChoice.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"

using Lessons::ExerciseTutorial;

namespace CountThreeSyllables {

void CountThreeSyllablesBottom::Awake() {
  choices_.clear();
  correctFXList_.clear();
  choiceButtons_.clear();
  for (auto* child : transform()->children()) {
    if (auto* choice = child->GetComponent<CountThreeSyllablesChoice>())
      choices_.emplace_back(choice);
    else if (auto* fx = child->GetComponent<Engine::ParticleSystem>())
      correctFXList_.emplace_back(fx);
  }
  for (auto& choice : choices_) {
    auto* button = choice->GetComponent<Engine::Button>();
    choiceButtons_.emplace_back(button);
    choiceSet.Add(button, std::to_string(choice->number + 1));
  }
  choiceSet.Lock();
  choiceSet.judge = [this](int index, const std::string&) {
    auto* manager = CountThreeSyllablesManager::Instance();
    const auto* question = manager ? manager->CurrentQuestion() : nullptr;
    return question && question->syllableCount == choices_[static_cast<size_t>(index)]->number;
  };
  choiceSet.onAnswer = [this](const Activities::ChoiceSet::Answer& answer) { OnAnswer(answer); };
}

void CountThreeSyllablesBottom::Start() {
  if (!CountThreeSyllablesManager::Instance()) Debug::LogError("manager is null.");
}

void CountThreeSyllablesBottom::OnAnswer(const Activities::ChoiceSet::Answer& answer) {
  auto* manager = CountThreeSyllablesManager::Instance();
  auto* choice = choices_[static_cast<size_t>(answer.index)].Get();
  if (!manager || !manager->CurrentQuestion() || !choice) return;
  ExerciseTutorial::OnTouch();
  manager->CountThreeSyllablesDataCollection(manager->CurrentQuestion()->keyword, answer.answer,
                                             answer.correct);
  if (answer.correct) {
    int number = choice->number;
    if (number >= 0 && number < static_cast<int>(correctFXList_.size()))
      if (auto& fx = correctFXList_[number]) fx->Play();
    manager->PlayEffect(SFXIndex::Answer);
    PlayAnimationChoices("WrongOut", choice);
    manager->IsDone = true;
  } else {
    manager->PlayEffect(SFXIndex::Wrong);
    choice->PlayAnimation("Wrong");
  }
}

void CountThreeSyllablesBottom::PlayAnimationChoices(const char* trigger,
                                                     const CountThreeSyllablesChoice* except) {
  for (auto& choice : choices_)
    if (choice && choice.Get() != except) choice->PlayAnimation(trigger);
}

void CountThreeSyllablesBottom::SetEnableButton(bool enabled) {
  if (enabled)
    choiceSet.Unlock();
  else
    choiceSet.Lock();
}

}  // namespace CountThreeSyllables
