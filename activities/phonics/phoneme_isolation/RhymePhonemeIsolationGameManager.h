#pragma once
// Phoneme isolation: a hat says a word through its speaker; of five potions that say words when
// touched, exactly one begins with the hat word's sound, and the child drags it into the hat.
// Three rounds from one row: one sound group of six words gives three hat words and three right
// potions, the group's wrong words fill the other potions. Two levels share this class; what
// differs is in PhonemeIsolationLevel, chosen by the scene.
#include <array>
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

namespace RhymePhonemeIsolation {

class RhymePhonemeIsolationHat;
class RhymePhonemeIsolationPotion;

// Positions of the row's effect sounds.
VESK_ENUM(SfxIndex, int, Correct = 0, Wrong = 1, Hint = 2, Disappear = 3, Appear = 4)

// The learning record of one drop.
using RhymePhonemeIsolationDataCollection = Activities::DropRecord;

// What one level changes.
struct PhonemeIsolationLevel {
  SceneLevel scene;
  // Played when the exercise's row is missing.
  int fallbackRow;
  float bgmVolume;
  // Level two: potions grow from zero scale when they first appear, the potion group's
  // animator runs only around its triggers, a right potion also drops the box, and tutorial
  // mode ends when the first round is counted.
  bool levelTwo;

  static const PhonemeIsolationLevel One;
  static const PhonemeIsolationLevel Two;
};

class RhymePhonemeIsolationGameManager
    : public Activities::ActivityManager<RhymePhonemeIsolationGameManager> {
 public:
  static constexpr const char* soundBundleName = "Sounds_rhyme_phoneme_isolation";
  static constexpr int totalRoundCount = 3;
  static constexpr int kWordsPerGroup = 6;
  static constexpr int kPotionCount = 5;
  using Row = Orvane::MasterInfoRhymePaPisolation;

  RhymePhonemeIsolationGameManager() : ActivityManager(soundBundleName, "RhymePhonemeIsolation") {}

  // Set in the scene.
  PhonemeIsolationLevel level = PhonemeIsolationLevel::One;
  Engine::Ref<RhymePhonemeIsolationHat> hat;
  std::vector<Engine::Ref<RhymePhonemeIsolationPotion>> potions;
  Engine::Ref<Engine::Transform> hatTransform, backHatPos, frontHatPos;
  Engine::Ref<Engine::Animator> potionsAnim;
  Engine::Ref<TutorialHands> tutorialHands;
  bool testTextOnOff = false;
  Engine::Ref<LineDataCollection> lineDataCollection;

  std::shared_ptr<const Row> masterInfo;
  bool isAffordMonitoring = false;
  Activities::PromptCount affordanceCount;
  Activities::RoundCounter currentRoundCount;
  bool isTutorial = false;

  std::array<int, totalRoundCount> mainIndex{};
  std::array<int, totalRoundCount> mainIndex_forPotion{};
  std::vector<std::string> answerMainList, answerMainAudioList;
  std::vector<std::string> wrongAnswerList, wrongAnswerAudioList;
  std::vector<std::string> instructionAudioPathList;

  std::string mainAnswer;
  std::string correctAnswer_potion;
  std::vector<std::string> randomInfo;

  bool TestTextOnOff() const { return testTextOnOff; }
  const std::string& SoundBundleName() const { return soundFolder(); }
  const std::shared_ptr<const Row>& MasterInfo() const { return masterInfo; }
  bool AllInteractionBlock() const { return allInteractionBlock_; }
  // Also opens or closes the potions to touches and drags.
  void SetAllInteractionBlock(bool block);
  bool IsAffordMonitoring() const { return isAffordMonitoring; }
  void SetIsAffordMonitoring(bool on) { isAffordMonitoring = on; }

  void Initialzation();
  void CheckTutorial();
  void SetInfoOnPotionAndHat();
  Engine::Routine MainPlaySequence();
  // The rounds: the potions shown and the instruction said (MainPlaySequence) until the hat has
  // taken the right potion (OnRoundAnswered), then the gauge and the next round.
  Engine::Routine RoundsFlow();
  void OnRoundAnswered();
  Engine::Routine LeaveRound();
  // The hat's drop plays for a second before the gauge counts.
  static Engine::Routine AfterTheDrop();
  Engine::Routine TutorialAndAffordance();
  void HatPostionControll(bool isGoFront);
  void EndGame();
  void RhymeOnsetRimeDetectionDataCollection(const std::string& selectedAnswer, bool isCorrect);
  void StartLineDataCollection();

  // The text reported with the round's instruction.
  std::string InstructionText() const;
  // Plays the row's effect at `index` once on channel 0.
  void PlaySfx(SfxIndex index) const;
  // Plays a sound of the activity's folder once on channel 0.
  void PlayVoice(const std::string& sound, Action onComplete = {}) const;
  // Level two switches the potion group's animator on and off around its triggers.
  void SetPotionsAnimator(bool on) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool answered_ = false;
  bool CheckRow();
  bool allInteractionBlock_ = true;
};

}  // namespace RhymePhonemeIsolation

// Level two is the same design under its own names.
namespace Rhyme2PhonemeIsolation {
using Rhyme2PhonemeIsolationGameManager = RhymePhonemeIsolation::RhymePhonemeIsolationGameManager;
using RhymePhonemeIsolationDataCollection = RhymePhonemeIsolation::RhymePhonemeIsolationDataCollection;
}  // namespace Rhyme2PhonemeIsolation
