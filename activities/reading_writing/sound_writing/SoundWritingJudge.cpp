/*
 * Decides whether a pressed unit matches the one being typed, without touching sounds or widgets.
 * SoundWritingDepth02Sign lays the units out as letter slots and keeps the current unit's index
 * and first slot in step. JudgePhonics has each slot in reach judge its letter, combines the
 * reports into one result, and then either moves on through NextInput or marks the same unit for
 * another try.
 */
#include "activities/reading_writing/sound_writing/SoundWritingJudge.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace SoundWriting {
namespace {

std::string Lower(std::string s) {
  // The cast matters: std::tolower is undefined for negative values other than EOF, which a plain
  // char can hold.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::vector<std::string> SplitUnits(const std::string& joined) {
  std::vector<std::string> parts;
  if (joined.empty()) return parts;
  size_t start = 0;
  while (true) {
    size_t comma = joined.find(',', start);
    // For the last part comma is npos, and substr cuts the huge count down to the end of the text.
    // Empty parts are kept, so "sh,,p" gives three parts and lists that run in parallel keep their
    // indexes.
    parts.push_back(joined.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

LetterVerdict JudgeLetter(const std::string& answerLetter, const std::string& typed, bool forceWrong) {
  // Tested before forceWrong, so a slot without a typed letter is never reported as a wrong
  // letter.
  if (typed.empty()) return LetterVerdict::Empty;
  if (!forceWrong && Lower(answerLetter) == Lower(typed)) return LetterVerdict::Correct;
  return LetterVerdict::Wrong;
}

void AlphabetJudge::Initiailze(std::string letter) {
  answerLetter = std::move(letter);
  wrongLetter.clear();
  text.clear();
  isInput = true;
  isCorrect = false;
  isUpper = false;
}

AlphabetJudge::Report AlphabetJudge::JudgeAnswer(const std::string& letter, bool forceWrong) {
  // Comes before forceWrong is looked at, so a taken letter stays right. If sx was pressed for sh,
  // the s is closed, and a later sh only has to fill the h.
  if (!isInput) return {isCorrect, 0, {}};
  isCorrect = false;
  const auto verdict = JudgeLetter(answerLetter, letter, forceWrong);
  if (verdict == LetterVerdict::Empty) {
    state = AlphabetAni::NONE;
    return {false, 0, {}};
  }
  isUpper = std::isupper(static_cast<unsigned char>(letter[0])) != 0;
  if (verdict == LetterVerdict::Correct) {
    isInput = false;
    isCorrect = true;
    // An s typed as S is shown as S; typed in lower case, the letter is shown as the answer has
    // it.
    text = isUpper ? Upper(answerLetter) : answerLetter;
    state = AlphabetAni::ANSWERED;
    return {true, 0, {}};
  }
  // isInput stays on, so the slot can be judged again on the next press.
  wrongLetter = letter;
  state = AlphabetAni::NONE;
  return {false, kWrongReportSeconds, wrongLetter};
}

void SoundWritingDepth02Sign::Initialize(std::vector<std::string> phonics, size_t slotCount) {
  phonics_ = std::move(phonics);
  alphabets_.clear();
  currentPhonicsIdx_ = 0;
  currentAlphabetStartIdx_ = 0;
  isClear_ = false;
  for (const auto& unit : phonics_)
    for (char c : unit)
      if (alphabets_.size() < slotCount) {
        alphabets_.emplace_back();
        alphabets_.back().Initiailze(std::string(1, c));
      }
  // Counts letter slots, not units: sh, i, p gives 4.
  totalPhonicsCount_ = alphabets_.size();
  if (!phonics_.empty()) PlayTyping(0, phonics_[0].size());
}

void SoundWritingDepth02Sign::PlayTyping(size_t from, size_t to) {
  for (size_t k = from; k < to && k < alphabets_.size(); ++k) alphabets_[k].state = AlphabetAni::TYPING;
}

PressResult SoundWritingDepth02Sign::JudgePhonics(const std::string& pressed) {
  PressResult result;
  // A finished or empty sign returns no reports and a result that is not right, and leaves its
  // state as it was.
  if (isClear_ || currentPhonicsIdx_ >= static_cast<int>(phonics_.size())) return result;
  const std::string& expected = phonics_[currentPhonicsIdx_];
  const size_t s = currentAlphabetStartIdx_;
  // The longer of the two lengths is judged. Pressing s for sh gives m = 2 and forceWrong, so the
  // first slot is wrong and the second empty. A longer press reaches into the next unit's slots,
  // but forceWrong keeps it from closing them.
  const size_t m = std::max(expected.size(), pressed.size());
  const bool forceWrong = expected.size() != pressed.size();
  for (size_t j = 0; j < m && s + j < alphabets_.size(); ++j) {
    std::string letter = j < pressed.size() ? std::string(1, pressed[j]) : std::string();
    result.reports.push_back(alphabets_[s + j].JudgeAnswer(letter, forceWrong));
  }
  // Slots that run out count one wrong result.
  if (s + m > alphabets_.size()) result.reports.push_back({false, 0, {}});
  // The first reports, by arrival, up to the expected unit's length decide the unit.
  auto order = result.reports;
  // The sort is stable, so reports with equal delays stay in slot order.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.delay < b.delay; });
  size_t counted = std::min(order.size(), expected.size());
  result.unitCorrect = counted == expected.size() && std::all_of(order.begin(), order.begin() + counted,
                                                                 [](const auto& r) { return r.correct; });
  if (result.unitCorrect) {
    NextInput();
  } else {
    PlayTyping(s, s + expected.size());
  }
  result.clear = isClear_;
  return result;
}

void SoundWritingDepth02Sign::NextInput() {
  // Must come before the index is raised, as it needs the length of the unit just typed. For sh,
  // i, p the start goes 0, 2, 3, and after p the index reaches 3 and the sign is clear.
  currentAlphabetStartIdx_ += phonics_[currentPhonicsIdx_].size();
  ++currentPhonicsIdx_;
  if (currentPhonicsIdx_ >= static_cast<int>(phonics_.size())) {
    isClear_ = true;
    for (size_t k = 0; k < totalPhonicsCount_; ++k) alphabets_[k].state = AlphabetAni::CORRECT_COMPLETE;
    return;
  }
  PlayTyping(currentAlphabetStartIdx_, currentAlphabetStartIdx_ + phonics_[currentPhonicsIdx_].size());
}

}  // namespace SoundWriting
