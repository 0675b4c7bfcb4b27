#pragma once
// Phoneme identity: a speaker on the hat says a phoneme, picture pieces show words, and the child
// drags the piece whose word begins with that phoneme into the hat. Three rounds from one row;
// the two levels differ in looks only, chosen by the row id (PhonemeIdentityLook).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/RoundCounter.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace PhonemeIdentity {

class PhonemeIdentityPotionGroup;
class PhonemeIdentityHat;

VESK_ENUM(SoundIndex, int, BGM = 0, SFX = 1, PHONEME = 2, WORD = 3)

// One word on a piece.
struct PhonemeIdentityPotionInfo {
  bool isAnswer = false;
  int index = 0;
  std::string keyword;
  friend bool operator==(const PhonemeIdentityPotionInfo&, const PhonemeIdentityPotionInfo&) = default;
};

// The learning record of one drop.
using PhonemeIdentityData = Activities::DropRecord;

// What the row id changes.
struct PhonemeIdentityLook {
  bool parrotHat;   // up to 10099: the parrot speaks; from 10100 the box animates itself
  bool bookPieces;  // from 10100: books, whose pivot moves while they travel
  const char* pictureFolder;
  float handLift;  // from 10101: the tutorial hand starts 100 units higher
  static PhonemeIdentityLook For(int rowId);
};

class PhonemeIdentityManager : public Activities::ActivityManager<PhonemeIdentityManager> {
 public:
  static constexpr const char* SOUND_BUNDLE_NAME = "Sounds_rhyme_phoneme_identity";
  static constexpr const char* IMAGE_BUNDLE_NAME_RH1 = "rh01_phoneme_identity_common";
  static constexpr const char* IMAGE_BUNDLE_NAME_RH2 = "rh02_phoneme_identity_common";
  using Row = Orvane::MasterInfoRhymePaPidentity;

  PhonemeIdentityManager() : ActivityManager(SOUND_BUNDLE_NAME, "PhonemeIdentity") {}

  int RoundCount = 3;
  int WordCount = 6;
  Activities::RoundCounter RoundIdx;
  int LessonIdx = 0;
  bool IsDone = false;
  std::shared_ptr<const Row> info;
  std::vector<PhonemeIdentityPotionInfo> answerPool;
  std::map<int, std::vector<PhonemeIdentityPotionInfo>> wrongPool;
  Engine::Ref<PhonemeIdentityPotionGroup> potionGroup;
  Engine::Ref<PhonemeIdentityHat> hat;
  Engine::Ref<LineDataCollection> lineDataCollection;

  PhonemeIdentityLook Look() const { return PhonemeIdentityLook::For(exerciseID); }
  void PlayPhoneticValueSound(int index, bool isAnswer, Action isComplete = {});
  void PlayKeywordSound(int index, bool isAnswer, Action isComplete = {});
  // The picture, or none (logged) when it does not load.
  std::shared_ptr<Engine::Sprite> LoadSprite(int index, bool isAnswer) const;
  void PhonemeIdentityDataCollection(const std::string& question, const std::vector<std::string>& randomInfo,
                                     const std::string& answer, bool isCorrect);
  void StartLineDataCollection();
  // Plays SfxAudio at `position` on the effect channel.
  void PlaySfx(int position, Action onComplete = {}) const;
  bool introFinished() const { return introFinished_; }
  Engine::Routine GameFlow();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The round's steps: up to the answer, after it, and the potions' exit; the potions and the hat
  // take answers while open.
  Engine::Routine PresentRound();
  Engine::Routine RoundFeedback();
  Engine::Routine LeaveRound();
  void SetPotionsOpen(bool open);
  bool CheckRow();
  void PlayOnChannel(const std::string& sound, SoundIndex channel, Action onComplete) const;
  bool introFinished_ = false;
};

}  // namespace PhonemeIdentity
