#pragma once
// Sound writing's word sign: one letter slot per letter of the keyword, grouped by phonics unit.
// A pressed key's unit is judged letter by letter against the unit being typed, each judged slot
// reporting once; the unit is right when every report of its letters is right.
#include <string>
#include <vector>

#include "activities/reading_writing/sound_writing/SoundWritingDataInfo.h"

namespace SoundWriting {

// Seconds from the key to a wrong slot's report: the wrong sign shows, then the slot waits.
inline constexpr float kWrongSignSeconds = 0.5f;
inline constexpr float kWrongReportSeconds = 1.0f;

// How one typed letter stands against a slot's letter: an empty one, the slot's letter (whatever
// its case) or a wrong one (also whenever `forceWrong`: the typed unit's length differs).
enum class LetterVerdict { Empty, Correct, Wrong };
LetterVerdict JudgeLetter(const std::string& answerLetter, const std::string& typed, bool forceWrong);

// The judged state of one letter slot.
struct AlphabetJudge {
  std::string answerLetter;
  std::string wrongLetter;
  std::string text;  // the shown letter once judged correct
  bool isInput = true;
  bool isCorrect = false;
  bool isUpper = false;
  AlphabetAni state = AlphabetAni::NONE;

  void Initiailze(std::string letter);

  // The report of one judged letter: its result, its delay after the key and the letter whose
  // wrong sign shows (empty when none).
  struct Report {
    bool correct = false;
    float delay = 0;
    std::string wrongSign;
  };
  // A slot closed by an earlier try (its letter taken during a partly right press) reports its
  // stored correct result at once, so the unit always reaches a result.
  Report JudgeAnswer(const std::string& letter, bool forceWrong);
};

// What one key press did.
struct PressResult {
  bool unitCorrect = false;
  bool clear = false;                          // every unit typed
  std::vector<AlphabetJudge::Report> reports;  // one per judged slot, in slot order
};

class SoundWritingDepth02Sign {
 public:
  // The keyword's units in order; their letters make the slots (at most `slotCount`).
  void Initialize(std::vector<std::string> phonics, size_t slotCount);

  // Judges a pressed unit against the unit being typed.
  PressResult JudgePhonics(const std::string& pressed);

  const std::vector<AlphabetJudge>& alphabets() const { return alphabets_; }
  int currentPhonicsIdx() const { return currentPhonicsIdx_; }
  bool IsClear() const { return isClear_; }

 private:
  void NextInput();
  void PlayTyping(size_t from, size_t to);

  std::vector<std::string> phonics_;
  std::vector<AlphabetJudge> alphabets_;
  size_t totalPhonicsCount_ = 0;
  int currentPhonicsIdx_ = 0;
  size_t currentAlphabetStartIdx_ = 0;
  bool isClear_ = false;
};

// "a,b,c" -> {"a","b","c"}; an empty text gives no parts.
std::vector<std::string> SplitUnits(const std::string& joined);

}  // namespace SoundWriting
