#pragma once
// What the blending-words cards, card frame and balloons ask of the game: the row and the current
// word's parts, the current hot-air balloon, the game's state, its sounds and the drop's record.
// The game hands itself to them when it finds them at creation.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PartHost.h"
#include "activities/common/SoundPort.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/runtime/Enum.h"

namespace BlendingWords {

class BlendingWordsHotAirBalloon;

// The fixed sound channels.
VESK_ENUM(SoundIndex, int, Bgm = 0, Sfx = 1, Instruction = 2, Keyword = 3, Phoneme = 4)
// Positions in the row's effect sounds.
VESK_ENUM(SFXIndex, int, In_balloon = 0, In_Frame = 1, Answer = 2, Wrong = 3, Out_balloon = 4)

class BlendingWordsHost : public virtual Activities::SoundPort {
 public:
  using Row = Orvane::MasterInfoRhymeBlendingWord;
  using PartsByWord = std::map<int, std::vector<std::string>>;

  virtual ~BlendingWordsHost() = default;

  // The round's card was dropped right.
  bool IsDone = false;
  bool IsStartGame = false;
  int RoundCount = 0;

  virtual const std::shared_ptr<const Row>& Info() const = 0;
  virtual const PartsByWord& KeywordPhonemes() const = 0;
  virtual const PartsByWord& KeywordPhonemesSound() const = 0;
  virtual BlendingWordsHotAirBalloon* CurrentAirBalloon() const = 0;
  // The word index of the current round (-1 outside the rounds).
  virtual int CurrentWord() const = 0;
  // The hot-air balloon's "In" and "Out" animations call it at their ends.
  virtual void SetIsAnimationEnd() = 0;
  virtual void StartLineDataCollection() = 0;
  virtual void BlendingWordsDataCollection(const std::string& question,
                                           const std::vector<std::string>& randomInfo,
                                           const std::string& answer, bool isCorrect) = 0;
  // A sound of the row's folder once on its fixed channel (over what the channel plays);
  // `onComplete` after it. The sound port plays on a free channel only.
  virtual void PlayOn(SoundIndex channel, const std::string& sound, Action onComplete = {}) const = 0;
  // The row's effect `index` once on the effect channel.
  void PlayEffect(SFXIndex index) const {
    PlayOn(SoundIndex::Sfx, Info()->EffectSound.at(static_cast<size_t>(index)));
  }
};

using BlendingWordsParts = Activities::PartHost<BlendingWordsHost>;

}  // namespace BlendingWords
