#pragma once
// Consonant and short-vowel sounds: a timed game of ten questions. The Ferris wheel brings a seat
// with a letter; four characters say their letters' sounds; the child drags the one of the seat's
// letter onto it. The clock runs while the child may answer; the outro shows one to three stars by
// the time. The scene also runs on its own (no root object): it then loads master data itself.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/RoundCounter.h"
#include "activities/phonics/consonant_short_vowel/CNSVFerrisWheel.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelData.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelQuestion.h"
#include "engine/widgets/TimerCountingUI.h"
#include "lessons/widgets/SmallActivityWidgets.h"

inline constexpr const char* kConsonantsAndShortVowelScene = "Exercise_ConsonantsandShortVowelSound";

class ConsonantsAndShortVowelManager : public Activities::ActivityManager<ConsonantsAndShortVowelManager> {
 public:
  static constexpr int questionEndIndex = 9;
  static constexpr int kDefaultExerciseID = 10001;

  ConsonantsAndShortVowelManager()
      : ActivityManager("Sounds_zentri_pa_cnv_sounds", "ConsonantsAndShortVowel") {
    exerciseID = kDefaultExerciseID;
  }

  // Set in the scene (with `exerciseID`: the row played without the root object).
  Engine::Ref<ConsonantsAndShortVowelQuestion> CNSVQuestion;
  Engine::Ref<::CNSVFerrisWheel> CNSVFerrisWheel;
  Engine::Ref<Lessons::ConfettiParticle> confettiPartcle;
  Engine::Ref<TimerCountingUI> timer;

  ConsonantsAndShortVowelData& DataManager() { return *dataManager; }
  int QuestionIndex() const { return questionIndex; }
  bool finished() const { return finished_; }
  // The stars of a time in whole seconds against the row's two limits.
  static int StarsFor(int seconds, const std::vector<int>& outroScore);
  // Whether every letter that may be asked leaves three drawable wrong letters.
  static bool EnoughWrongLetters(const ConsonantsAndShortVowelData::Row& row);

  int GetStarsByTimeRecord() const;
  void TimerState(bool state);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize();
  bool CheckRow(const ConsonantsAndShortVowelData::Row& row);
  Engine::Routine RoundsFlow();
  Engine::Routine PresentQuestion();
  Engine::Routine LeaveQuestion();
  void OnCheckComplete() { checked_ = true; }
  int ElapsedSeconds() const;

  std::unique_ptr<ConsonantsAndShortVowelData> dataManager = std::make_unique<ConsonantsAndShortVowelData>();
  Activities::RoundCounter questionIndex;
  bool checked_ = false;
  bool loaded_ = false;
  bool finished_ = false;
};
