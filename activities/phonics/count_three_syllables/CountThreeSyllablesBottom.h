#pragma once
// The answer panel of syllable counting: the question text, the three answer buttons and one
// success effect per button, found among its direct children in child order. The buttons are one
// choice set: a right tap locks it, a wrong one may be followed at once by another.
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace CountThreeSyllables {

class CountThreeSyllablesChoice;
class CountThreeSyllablesManager;

class CountThreeSyllablesBottom : public Engine::MonoBehaviour {
 public:
  static constexpr int CHOICE_COUNT = 3;

  Engine::Ref<Engine::Text> questionText;

  const std::vector<Engine::Ref<CountThreeSyllablesChoice>>& Choices() const { return choices_; }
  const std::vector<Engine::Ref<Engine::Button>>& ChoiceButtons() const { return choiceButtons_; }
  const std::vector<Engine::Ref<Engine::ParticleSystem>>& CorrectFXList() const { return correctFXList_; }

  // The trigger on every button, or on every button but `except`.
  void PlayAnimationChoices(const char* trigger, const CountThreeSyllablesChoice* except = nullptr);
  // `ableTouch` of every button (the buttons stay interactable).
  void SetEnableButton(bool enabled);
  bool buttonsEnabled() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<Engine::Ref<CountThreeSyllablesChoice>> choices_;
  std::vector<Engine::Ref<Engine::ParticleSystem>> correctFXList_;
  std::vector<Engine::Ref<Engine::Button>> choiceButtons_;
};

}  // namespace CountThreeSyllables
