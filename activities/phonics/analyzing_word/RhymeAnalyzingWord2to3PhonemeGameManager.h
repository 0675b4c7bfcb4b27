#pragma once
// Word analysis into two or three phonemes: a ship carries a word as a row of buoys, one per
// phoneme, with one buoy missing. The ship says the word and each of its buoys its phoneme; the
// child drags the loose buoy with the missing phoneme onto the empty slot, and the ship sounds
// the word out and says it whole. One round per word of the row, in random order. Two levels
// share this class; what differs is in AnalyzingWordLevel, chosen by the scene.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/common/RoundCounter.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/components/TutorialHands.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace RhymeAnalzingWord2to3Phoneme {

class RhymeAnalyzingWord2to3PhonemeShip;
class RhymeAnalyzingWord2to3PhonemeBuoy;

// Positions of the row's effect sounds and guidance prompts.
VESK_ENUM(EffectIndex, int, Ship = 0, BuoysAppear = 1, Correct = 2, Wrong = 3)
VESK_ENUM(GuidanceIndex, int, Instruction = 0, Tutorial = 1, Hint = 2)

// The learning record of one drop.
using RhymeAnalyzingWord2to3PhonemeDataCollection = Activities::DropRecord;

// What one level changes.
struct AnalyzingWordLevel {
  SceneLevel scene;
  // Played when the exercise's row is missing, with this error line.
  int fallbackRow;
  const char* missingRowLog;

  static const AnalyzingWordLevel One;
  static const AnalyzingWordLevel Two;
};

class RhymeAnalyzingWord2to3PhonemeGameManager
    : public Activities::ActivityManager<RhymeAnalyzingWord2to3PhonemeGameManager> {
 public:
  static constexpr const char* soundBundleName = "Sounds_rhyme_analyzing_words";
  static constexpr int kEndPositions = 5;
  using Row = Orvane::MasterInfoRhymeAnalyzingWord;

  RhymeAnalyzingWord2to3PhonemeGameManager()
      : ActivityManager(soundBundleName, "RhymeAnalyzingWord2to3Phoneme") {}

  // Set in the scene.
  AnalyzingWordLevel level = AnalyzingWordLevel::One;
  Engine::Ref<RhymeAnalyzingWord2to3PhonemeShip> ship;
  std::vector<Engine::Ref<RhymeAnalyzingWord2to3PhonemeBuoy>> buoys;
  Engine::Ref<Engine::Animator> buoysAnim;
  Engine::Ref<TutorialHands> tutorialHands;
  Engine::Ref<Engine::Transform> tutorialStartPosTransform, tutorialEndPosTransform;
  // One per loose buoy; then the two slots of the two-phoneme ship and the three of the other.
  std::vector<Engine::Vector3> tutorialStartPos, tutorialEndPos;
  Engine::Ref<LineDataCollection> lineDataCollection;

  std::shared_ptr<const Row> masterInfo;
  std::vector<std::string> mainWordList, mainLetterList, wrongLetterList;
  std::vector<int> indexTicket;
  int totalRoundCount = 0;
  bool isAffordMonitoring = false;
  Activities::PromptCount affordanceCount;
  Activities::RoundCounter currentRoundCount;
  bool isTutorial = false;

  std::string thisRoundWord;
  std::string answerPhoneme;
  std::vector<std::string> randomInfo;
  int correctAnswerIndexForStartTutorial = 0;
  int correctAnswerIndexForEndTutorial = 0;
  bool isTwoBuoyForTutorialEndPos = false;

  const std::string& ThisRoundWord() const { return thisRoundWord; }
  const std::string& SoundBundleName() const { return soundFolder(); }
  const std::shared_ptr<const Row>& MasterInfo() const { return masterInfo; }
  bool IsAllStopInteraction() const { return isAllStopInteraction_; }
  // Also opens or closes the loose buoys to drags.
  void SetAllStopInteraction(bool stop);
  // Taps may sound: nothing is stopped and channel 0 is quiet.
  bool MayListen() const;

  void CheckTutorial();
  void Initialization();
  void SetInfos();
  // The rounds: the ship and buoys shown (MainPlaySequence) until the right buoys are on board
  // (GoToSecondStep), then the word sounded out (SecondPlaySequence).
  Engine::Routine RoundsFlow();
  Engine::Routine MainPlaySequence();
  Engine::Routine SecondPlaySequence();
  Engine::Routine LeaveRound();
  Engine::Routine TutorialAndAffordance();
  void GoToSecondStep();
  void EndGame();
  void RhymeAnalyzingWord2to3PhonemeDataCollection(const std::string& selectedAnswer, bool isCorrect);
  void StartLineDataCollection();

  // A sound of the activity's folder once on `channel`.
  void PlayVoice(const std::string& sound, int channel = 0, Action onComplete = {}) const;
  void PlayEffect(EffectIndex index) const;
  // Plays and reports the guidance prompt at `index`.
  void SayGuidance(GuidanceIndex index) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool CheckRow();
  bool isAllStopInteraction_ = true;
  bool answered_ = false;
};

}  // namespace RhymeAnalzingWord2to3Phoneme

// Level two is the same design under its own names.
namespace Rhyme2AnalzingWord2to3Phoneme {
using Rhyme2AnalyzingWord2to3PhonemeGameManager =
    RhymeAnalzingWord2to3Phoneme::RhymeAnalyzingWord2to3PhonemeGameManager;
using Rhyme2AnalyzingWord2to3PhonemeDataCollection =
    RhymeAnalzingWord2to3Phoneme::RhymeAnalyzingWord2to3PhonemeDataCollection;
}  // namespace Rhyme2AnalzingWord2to3Phoneme
