#pragma once
// The ship: two layouts (two and three buoy slots), of which the round's is shown with the
// word's phonemes on its buoys and one slot empty. Its horn says the word, its buoys their
// phonemes; a right drop fills the empty slot, and after it the ship sounds the word out.
#include <functional>
#include <string>
#include <vector>

#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace RhymeAnalzingWord2to3Phoneme {

// The scene parts of one layout, one entry per slot in each list.
struct ShipWithBuoy {
  Engine::Ref<Engine::GameObject> shipObject;
  std::vector<Engine::Ref<Engine::GameObject>> buoy;
  std::vector<Engine::Ref<Engine::GameObject>> buoyEmpty;
  Engine::Ref<Engine::Button> speakerButton;
  std::vector<Engine::Ref<Engine::Button>> buoyButton;
  Engine::Ref<Engine::Animator> shipAnim;
  std::vector<Engine::Ref<Engine::Animator>> touchAnim;
  Engine::Ref<Engine::ParticleSystem> speakerParticle;
  std::vector<Engine::Ref<Engine::ParticleSystem>> correctParticles;
  std::vector<Engine::Ref<Engine::ParticleSystem>> wrongParticles;
  std::vector<Engine::Ref<Engine::Text>> testTextForBuoy;
};

class RhymeAnalyzingWord2to3PhonemeShip : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  ShipWithBuoy shipWith2Buoy, shipWith3Buoy;

  std::string soundBundleName;
  ShipWithBuoy* thisRoundShip = nullptr;
  bool itHasTwoBuoy = false;
  std::string mainWordSoundPath;
  std::vector<std::string> phonemeLetterList;
  std::vector<std::string> phonemeLettesAudioPath;

  void Initialization(bool isTwoBuoys, int emptySlotIndex, std::vector<std::string> letters,
                      std::string mainWordAudioPath, std::vector<std::string> lettersAudioPath);
  void ShipAnimation(bool isIntro, const std::string& trigger);
  Engine::Routine CorrectPhonemeSoundAnim(std::function<void()> animComplete);
  void GetCorrectBuoy(int index, const std::string& correctAnswer);
  void OnClickBuoyButton(int index, const std::string& path);
  void OnClickHornButton();
  void SetByTestMode(bool isOn);

 protected:
  void Start() override;

 private:
  RhymeAnalyzingWord2to3PhonemeGameManager* GameManager() const;
  void SoundBuoy(int index);
  Engine::Ref<RhymeAnalyzingWord2to3PhonemeGameManager> instance_;
};

}  // namespace RhymeAnalzingWord2to3Phoneme

namespace Rhyme2AnalzingWord2to3Phoneme {
using ShipWithBuoy = RhymeAnalzingWord2to3Phoneme::ShipWithBuoy;
using Rhyme2AnalyzingWord2to3PhonemeShip = RhymeAnalzingWord2to3Phoneme::RhymeAnalyzingWord2to3PhonemeShip;
}  // namespace Rhyme2AnalzingWord2to3Phoneme
