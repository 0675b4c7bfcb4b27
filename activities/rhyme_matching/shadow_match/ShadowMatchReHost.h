#pragma once
// What the renewed shadow-match game's parts (the quest bar and its pictures, the stages, the
// review) ask of the game: whether touches count now, its sounds, the current stage, the correct
// match's effect and count, and the records. The game hands itself to them when it wakes.
#include <string>

#include "activities/common/PartHost.h"
#include "activities/common/SoundPort.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHelper.h"
#include "platform/runtime/Math.h"

class ShadowMatchReStage;

class ShadowMatchReHost : public virtual Activities::SoundPort {
 public:
  using SoundType = ShadowMatchReHelper::SoundType;

  virtual ~ShadowMatchReHost() = default;

  // Taps and drags count only while this holds.
  bool TouchAble = true;

  virtual ShadowMatchReStage* CurrentStage() const = 0;
  virtual void PlaySound(SoundType type, int channel) = 0;
  virtual void PlaySoundBySprite(const std::string& pictureName) = 0;
  // The picture's word after `wait` seconds, run by the game.
  virtual void PlaySoundBySpriteLater(float wait, const std::string& pictureName) = 0;
  virtual void PlaySoundByText(const std::string& text) = 0;
  virtual void PlayInstruction(int channel) = 0;
  virtual void ShowCorrectEffect(Engine::Vector3 position) = 0;
  virtual void AddAnswerCount() = 0;
  virtual void ShadowMatchDataCollection(const std::string& word, float x, float y,
                                         const std::string& matched) = 0;
  virtual void ShadowMatchDataCollectionReview(const std::string& word) = 0;
};

using ShadowMatchReParts = Activities::PartHost<ShadowMatchReHost>;
