#pragma once
// Syllable blending: each round speaks the two to four syllables of a word on blocks, three
// characters each say a word, and the child drags the character whose word the syllables make
// onto the stage. Six rounds, one per word of the row's first six, in a shuffled order.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/DragPiece.h"
#include "activities/common/PromptCount.h"
#include "activities/common/RoundCounter.h"
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesPieces.h"
#include "engine/components/TutorialHands.h"
#include "masterdata/zentri/paint/PaintVendingTables.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace ZentriBlendSyllables {

inline constexpr const char* kSceneName = "Zentri_BlendSyllables_scene";

// One released drag.
struct ZentriBlendSyllablesDataCollection {
  int lineUp = 0;
  std::vector<std::string> randomInfo;
  bool isCorrect = false;
  std::string answer;
  std::string question;
  std::vector<LineDataCollection::PosData> line;
  VESK_RECORD(ZentriBlendSyllablesDataCollection, lineUp, randomInfo, isCorrect, answer, question, line)
};

class ZentriBlendSyllablesGameManager : public Activities::ActivityManager<ZentriBlendSyllablesGameManager> {
 public:
  using Row = Orvane::MasterInfoZentriBlendSyllables;
  static constexpr int totalRoundCount = 6;
  static constexpr const char* soundBundleName = "Sounds_zentri_blend_syllables";
  static constexpr int kFallbackKey = 10001;

  ZentriBlendSyllablesGameManager() : ActivityManager(soundBundleName, "ZentriBlendSyllables") {}

  // Set in the scene.
  Engine::Ref<ZentriBlendSyllablesAnimationController> animationController;
  std::vector<Engine::Ref<ZentriBlendSyllablesSyllableObjects>> twoSyllableObjects, threeSyllableObjects,
      fourSyllableObjects;
  std::vector<Engine::Ref<ZentriBlendSyllablesFennix>> fennixs;
  Engine::Ref<Engine::Text> mainAnswer;
  Engine::Ref<Engine::ParticleSystem> successParticle;
  Engine::Ref<TutorialHands> tutorialHands;
  Engine::Ref<LineDataCollection> lineDataCollection;

  std::shared_ptr<const Row> masterInfo;
  // The round laid out last.
  std::vector<std::string> syllables, syllablesAudioPath;
  std::string keywordAudioPath, correctAnswer;
  std::vector<std::string> fennixChoiceList;
  // The candidates of the round in character order ("true.word.sound").
  std::vector<std::string> candidates;
  std::vector<int> randomTicket{0, 1, 2, 3, 4, 5};
  Activities::RoundCounter currentRound;
  Activities::PromptCount affordanceCount;
  bool isTutorial = false;
  bool isAffordMonitoring = false;

  bool IsAllStopInteraction() const { return isAllStopInteraction; }
  // The characters' drags: closed while all interaction stops.
  const std::shared_ptr<Activities::DragGate>& FennixGate() const { return fennixGate_; }
  bool finished() const { return finished_; }

  void Initialization();
  void SetInfoEachRound(int roundCount);
  const std::vector<Engine::Ref<ZentriBlendSyllablesSyllableObjects>>* GetThisRoundSyllableObjects(
      int count) const;
  // The rounds: each shown and said (MainFlow) until the right character is on the stage
  // (CorrectStep), then the word (DirectCorrectAnswer).
  Engine::Routine RoundsFlow();
  Engine::Routine MainFlow();
  void CorrectStep(int correctFennixIndex);
  Engine::Routine DirectCorrectAnswer(int correctFennixIndex);
  void EndGame();
  Engine::Routine PlayQuestionAppearSound();
  Engine::Routine TutorialAndAffordance();
  void CheckTutorial();
  void ZentriBlendSyllablesDataCollection(const std::string& selectedAnswer, bool isCorrect);
  void StartLineDataCollection();

  // A sound of the game's folder once on channel 0; `onComplete` after it.
  void PlayOnce(const std::string& path, float volume = 1, Action onComplete = {}) const;
  Engine::Routine PlayOnceAndWait(std::string path) const;
  void PlayEffect(size_t position, float volume = 1) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool CheckRow();
  Engine::Routine SpeakSyllables();

  void SetAllStopInteraction(bool stop);

  bool answered_ = false;
  int correctFennix_ = 0;
  bool isAllStopInteraction = true;
  std::shared_ptr<Activities::DragGate> fennixGate_ =
      std::make_shared<Activities::DragGate>(Activities::DragGate{false, {}});
  bool finished_ = false;
};

}  // namespace ZentriBlendSyllables
