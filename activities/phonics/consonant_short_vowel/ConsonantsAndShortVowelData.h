#pragma once
// The row of consonant and short-vowel sounds and the ten letters it asks: the default letters
// (always asked), then question letters drawn (ten or more of them) or repeated in row order
// (fewer), shuffled. Letters are entries: two entries of the same letter are different ones.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/zentri/phonics/PhonicsTables.h"

class ConsonantsAndShortVowelData {
 public:
  struct letterData {
    std::string letter;
    std::string letterAudio;
  };
  // An entry of a letter list; entries are compared by identity.
  using Letter = std::shared_ptr<const letterData>;

  struct sequenceInfo {
    int characterIndex = 0;
    std::string introText;
    std::vector<std::string> outroTexts;
    std::string introSoundPath;
    std::vector<std::string> outroSound;
  };

  using Row = Orvane::MasterInfoZentriPaCnvSounds;
  static constexpr int kQuestionCount = 10;

  const std::string soundFileBundleName = "Sounds_zentri_pa_cnv_sounds";
  const std::string commonSoundFileBundleName = "Sounds_common";

  std::shared_ptr<const Row> row;
  int exerciseID = 0;
  sequenceInfo sequenceData;
  std::vector<Letter> letterQuestions;

  // Looks the row up and, when `check` accepts it (no check: always), builds the questions.
  // False when the row is missing or refused.
  bool LoadExerciseData(int exerciseId, const std::function<bool(const Row&)>& check = {});

  int Mid() const { return mid; }
  const std::vector<Letter>& QuestionLetter() const { return questionLetter; }
  const std::vector<Letter>& DefaultQuestionLetter() const { return defaultQuestionLetter; }
  const std::vector<Letter>& WrongLetter() const { return wrongLetter; }
  const std::string& Bgm() const { return bgm; }
  const std::vector<int>& OutroScore() const { return outroScore; }
  const std::vector<std::string>& EffectAudio() const { return effectAudio; }
  const std::string& SfxAppearAudio() const { return Effect(0); }
  const std::string& SfxDetachAudio() const { return Effect(1); }
  const std::string& SfxAttachAudio() const { return Effect(2); }
  const std::string& SfxAffodanceAudio() const { return Effect(3); }
  const std::string& SfxCorrectAudio() const { return Effect(4); }
  const std::string& SfxWrongAudio() const { return Effect(5); }
  const std::string& SfxConfettiAudio() const { return Effect(6); }
  const std::string& SfxFerrisWheelAudio() const { return Effect(7); }
  const std::string& InstructionSentence() const { return instructionSentence; }
  const std::string& InstructionSentenceAudio() const { return instructionSentenceAudio; }
  const std::string& AffordanceSentence() const { return affordanceSentence; }
  const std::string& AffordanceSentenceAudio() const { return affordanceSentenceAudio; }

  // The letters of the row's pairs of lists, one entry per item.
  static std::vector<Letter> Letters(const std::vector<std::string>& letters,
                                     const std::vector<std::string>& sounds);

 private:
  void InitSequenceData();
  void InitExerciseData();
  const std::string& Effect(size_t n) const;

  int mid = 0;
  std::vector<Letter> questionLetter, defaultQuestionLetter, wrongLetter;
  std::string bgm;
  std::vector<std::string> effectAudio;
  std::string instructionSentence, instructionSentenceAudio, affordanceSentence, affordanceSentenceAudio;
  std::vector<int> outroScore;
};
