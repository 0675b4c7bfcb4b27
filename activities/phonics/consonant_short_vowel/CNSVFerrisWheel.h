#pragma once
// The Ferris wheel of consonant and short-vowel sounds: four seats, each prepared in turn with a
// question's letter; the wheel turns to bring the next seat to the platform. A seat checks the
// letter of a character dropped on it and, when right, its passenger celebrates in that
// character's look.
#include <functional>
#include <string>
#include <vector>

#include "activities/phonics/consonant_short_vowel/CNSVSeatCheck.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Text.h"

class ConsonantsAndShortVowelFennix;

// The letter a seat shows: one text object per letter it can show, one shown at a time.
class CNSVFerrisWheelSeatText : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::Text>> seatTexts;

  void OnActive(const std::string& letter);
  // The text shown now; none before the first letter.
  Engine::Text* CurrentText() const { return currentText.Get(); }

 private:
  Engine::Ref<Engine::Text> currentText;
};

class CNSVFerrisWheelSeat : public Engine::MonoBehaviour, public CNSVSeatCheck {
 public:
  // Set in the scene.
  Engine::Ref<ConsonantsAndShortVowelFennix> seatFennix;
  std::vector<Engine::Ref<Engine::GameObject>> seatImageArr;
  Engine::Ref<CNSVFerrisWheelSeatText> seatQuestionText;
  Engine::Ref<Engine::ParticleSystem> correctParticle;

  std::string Letter() const override { return letterData ? letterData->letter : std::string(); }
  int Index() const { return index; }

  void Init(ConsonantsAndShortVowelData* dataManager, int index, std::function<void()> OnComplete);
  bool isCorrect(const std::string& letter, const std::string& skinName) override;

 private:
  ConsonantsAndShortVowelData* dataManager = nullptr;
  int index = -1;
  ConsonantsAndShortVowelData::Letter letterData;
  std::function<void()> onComplete;
};

class CNSVFerrisWheel : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Animator> ferrisWheelAnim;
  std::vector<Engine::Ref<CNSVFerrisWheelSeat>> seatArr;

  int CurruntIdx() const { return curruntIdx; }
  void Init(ConsonantsAndShortVowelData* data) { dataManager = data; }
  void OnPlayStart(int currentIdx, std::function<void()> OnComplete);

 private:
  ConsonantsAndShortVowelData* dataManager = nullptr;
  int curruntIdx = -1;
};
