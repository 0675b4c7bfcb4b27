#pragma once
// The question panel of syllable counting: one text slot per syllable, each with a button and a
// clapping figure, and the sound button that plays the syllables again.
#include <vector>

#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace CountThreeSyllables {

class CountThreeSyllablesQuestion : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Button> soundBtn;
  std::vector<Engine::Ref<Engine::Text>> syllableTexts;
  Engine::Color textIdleColor{0, 0, 0, 0};
  Engine::Color textSoundColor{0, 0, 0, 0};

  // Found at creation.
  std::vector<Engine::Ref<Engine::Button>> syllableButtons;
  std::vector<Engine::Ref<Engine::SkeletonGraphic>> skeletonGraphics;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Animator> soundBtnAnimator;

  void Initialize(const CountThreeSyllablesManager::QuestionData& question);
  Engine::Routine AppearQuestion();
  Engine::Routine PlaySyllableSound();
  Engine::Routine PlayOutFlow();
  void PlayAnimation(const char* trigger);
  void SetEnableButton(bool enabled);
  bool isPlaying() const { return isPlaying_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<CountThreeSyllablesManager> manager_;
  CountThreeSyllablesManager::QuestionData questionData_;
  bool isPlaying_ = false;
};

}  // namespace CountThreeSyllables
