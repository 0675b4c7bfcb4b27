#pragma once
// Syllable segmenting: a floor of a building shows a word on its sign, the word is spoken, the
// sign turns into covered syllable slots, and the child drags syllable buttons onto the slots in
// any order. Three floors of two words each, six rounds, then the shared outro.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/RoundCounter.h"
#include "masterdata/zentri/phonics/PhonicsTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Reflection.h"

namespace SegmentSyllables {

class SegmentSyllablesPanel;
class SegmentSyllablesFloor;

// The learning record of one judged drop.
struct SegmentSyllablesData {
  int lineUp = 0;
  std::vector<std::string> randomInfo;
  std::string question;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(SegmentSyllablesData, lineUp, randomInfo, question, answer, isCorrect)
};

class SegmentSyllablesManager : public Activities::ActivityManager<SegmentSyllablesManager> {
 public:
  static constexpr const char* SOUND_BUNDLE_NAME = "Sounds_zentri_segment_syllables";
  static constexpr int FLOOR_COUNT = 3;
  static constexpr int WORDS_PER_FLOOR = 2;
  using Row = Orvane::MasterInfoZentriSegmentSyllables;

  SegmentSyllablesManager() : ActivityManager(SOUND_BUNDLE_NAME, "SegmentSyllables") {}

  // Set in the scene.
  Engine::Ref<Engine::ParticleSystem> correctFX;
  Engine::Ref<Engine::ParticleSystem> wrongFX;
  // An animator whose first child is the hand's image.
  Engine::Ref<Engine::Animator> tutoHand;

  Activities::RoundCounter RoundIdx;
  int RoundCount = 0;
  // Slots filled in the current round.
  int StageCount = 0;

  const std::shared_ptr<const Row>& Info() const { return info_; }
  SegmentSyllablesPanel* Panel() const { return panel_.Get(); }
  const std::vector<int>& IdxList() const { return idxList_; }
  Engine::ParticleSystem* CorrectFX() const { return correctFX.Get(); }
  Engine::ParticleSystem* WrongFX() const { return wrongFX.Get(); }
  Engine::Animator* TutoHand() const { return tutoHand.Get(); }

  void SegmentSyllablesDataCollection(const std::string& question, const std::string& answer, bool isCorrect);
  // Effect sound `index` of the row on a free channel.
  void PlayEffect(int index, Action onComplete = {}) const;
  Engine::Routine GameFlow();
  static std::vector<std::string> SplitAtComma(const std::string& text);
  static const std::string& Text(const std::optional<std::string>& text);
  bool introFinished() const { return introFinished_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The round's steps around the answer: the floor and the quiz shown, the scene reset after it.
  Engine::Routine PresentRound();
  Engine::Routine LeaveRound();
  // The floor the round plays on.
  Engine::Ref<SegmentSyllablesFloor> roundFloor_;
  void Initialize();
  bool CheckRow();

  std::shared_ptr<const Row> info_;
  Engine::Ref<SegmentSyllablesPanel> panel_;
  std::vector<int> idxList_;
  bool introFinished_ = false;
};

}  // namespace SegmentSyllables
