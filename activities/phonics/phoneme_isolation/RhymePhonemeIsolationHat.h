#pragma once
// The hat: the drop target of the potions (its own object is what a drop must hit), its speaker
// that says the round's hat word, and the landing animation of a right potion.
#include <string>

#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace RhymePhonemeIsolation {

class RhymePhonemeIsolationHat : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Animator> dropAnim;
  Engine::Ref<Engine::Animator> parrotAnim;   // level one
  Engine::Ref<Engine::Animator> boxDropAnim;  // level two
  Engine::Ref<Engine::Animator> speakerButtonAnim;
  Engine::Ref<Engine::ParticleSystem> correctParticle;
  Engine::Ref<Engine::ParticleSystem> speakerButtonParticle;
  Engine::Ref<Engine::Button> speakerButton;

  int correctIndex_hat = 0;
  std::string hatText;
  std::string audioPath;

  int CorrectIndex_hat() const { return correctIndex_hat; }
  void SetCorrectIndex_hat(int index) { correctIndex_hat = index; }
  void SetHatText(std::string text) { hatText = std::move(text); }
  void SetAudioPath(std::string path) { audioPath = std::move(path); }

  void GetCorrectPotion();
  void ResetSettings();
  void OnClickSpeakerButton();

 protected:
  void Awake() override;
};

}  // namespace RhymePhonemeIsolation

namespace Rhyme2PhonemeIsolation {
using Rhyme2PhonemeIsolationHat = RhymePhonemeIsolation::RhymePhonemeIsolationHat;
}
