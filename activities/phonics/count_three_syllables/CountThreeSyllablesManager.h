#pragma once
// Syllable counting: each round shows a word split into its syllables, says it, claps each
// syllable, and the child taps the button for one, two or three syllables. Six rounds from one
// content row; on a first play the first three ask a one-, a two- and a three-syllable word.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/common/RoundCounter.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"

namespace CountThreeSyllables {

class CountThreeSyllablesQuestion;
class CountThreeSyllablesBottom;

// Positions of the row's effect sounds.
VESK_ENUM(SFXIndex, int, Keyword_Appear = 0, Clap = 1, Question_Appear = 2, Answer = 3, Wrong = 4,
          Tutorial = 5, Affordance = 6)

// One accepted tap.
struct CountThreeSyllablesData {
  int lineUp = 0;
  std::string randomInfo;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(CountThreeSyllablesData, lineUp, randomInfo, answer, isCorrect)
};

class CountThreeSyllablesManager : public Activities::ActivityManager<CountThreeSyllablesManager> {
 public:
  static constexpr const char* SOUND_BUNDLE_NAME = "Sounds_rhyme_count_syllables";
  static constexpr int QUESTION_COUNT = 6;

  // One drawn question.
  struct QuestionData {
    int index = -1;
    // The syllable count minus one, also the number of the correct button.
    int syllableCount = -1;
    std::string keyword;
    std::vector<std::string> syllableList;
    std::string keywordSoundPath;
    std::vector<std::string> syllableSoundPath;
  };

  using Row = Orvane::MasterInfoRhymeCountSyllables;

  CountThreeSyllablesManager() : ActivityManager(SOUND_BUNDLE_NAME, "CountThreeSyllables") {}

  // Set in the scene.
  Engine::Ref<CountThreeSyllablesQuestion> questionPanel;
  Engine::Ref<CountThreeSyllablesBottom> bottomPanel;
  Engine::Ref<Engine::Animator> gameAnimator;

  Activities::RoundCounter RoundIdx;
  bool IsDone = false;
  std::vector<QuestionData> Questions;
  std::shared_ptr<const Row> Info;

  void Initialize();
  void MakeQuestion();
  static std::vector<std::string> SplitSyllable(const std::string& text);
  Engine::Routine GameFlow();
  Engine::Routine AffordanceFlow();
  void CountThreeSyllablesDataCollection(const std::string& keyword, const std::string& answer,
                                         bool isCorrect);
  // The current round's question (none before the draw).
  const QuestionData* CurrentQuestion() const;

  // Plays effect `index` of the row once; `onComplete` after it.
  void PlayEffect(SFXIndex index, Action onComplete = {}) const;
  Engine::Routine PlayEffectAndWait(SFXIndex index) const;
  bool isCleared() const { return isCleared_; }
  int affordanceCount() const { return affordanceCount_; }
  bool introFinished() const { return introFinished_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool CheckRow();
  QuestionData Fill(int count, int index) const;
  // The round's steps: up to the answer, after it, and clearing the scene.
  Engine::Routine PresentRound();
  Engine::Routine RoundFeedback();
  Engine::Routine LeaveRound();
  void SetPanelsEnabled(bool enabled);

  bool isCleared_ = false;
  Activities::PromptCount affordanceCount_{Activities::PromptCount::Counts::Spoken};
  bool introFinished_ = false;
};

}  // namespace CountThreeSyllables
