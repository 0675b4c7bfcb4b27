/*
 * Judges one typed letter at a time and plays out the result as coroutines. Initiailze has to run
 * first, since it opens the slot and stores the letter and sounds that the later steps read.
 * JudgeAnswer keeps the callback in OnFinish, then hands over to the right or wrong branch, which
 * sends the result through Report. The branches take no arguments and read isUpper, wrongLetter
 * and isCorrect, so JudgeAnswer must set these before awaiting them.
 */
#include "activities/reading_writing/sound_writing/SoundWritingAlphabet.h"

#include <cctype>

#include "activities/common/ActivityBase.h"
#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"

namespace SoundWriting {
namespace {

// The cast to unsigned char matters: toupper is undefined for negative values other than EOF, and
// a plain char can hold them.
std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void SoundWritingAlphabet::Initiailze(const std::string& letter, const std::string& wrong,
                                      const std::string& typingWrong) {
  isInput = true;
  isCorrect = false;
  isUpper = false;
  answerLetter = letter;
  wrongLetter.clear();
  wrongAudio = wrong;
  typingWrongAudio = typingWrong;
  if (AlphabetButton) {
    // Initiailze can run again on the same slot, so old listeners are dropped first; otherwise one
    // tap would fire OnClickEvent several times.
    AlphabetButton->onClick.RemoveAllListeners();
    Engine::Ref<SoundWritingAlphabet> self = this;
    AlphabetButton->onClick.AddListener([self] {
      if (self && self->OnClickEvent) self->OnClickEvent();
    });
  }
  SetLetterText(letter, false);
  SpellingSlot::SetWrongSign("", false);
}

void SoundWritingAlphabet::SetAnimation(AlphabetAni value) {
  state = value;
  SetState(static_cast<int>(value));
}

void SoundWritingAlphabet::SetLetterText(const std::string& text, bool shown) {
  if (!txt) return;
  SpellingSlot::SetLetterText(text);
  txt->gameObject()->SetActive(shown);
}

void SoundWritingAlphabet::SetWrongSign(const std::string& letter, bool show) {
  SpellingSlot::SetWrongSign(Lower(letter), show);
  if (show) PlayOnce(wrongAudio);
}

void SoundWritingAlphabet::Report(bool correct) {
  if (OnFinish) OnFinish(correct);
}

Engine::Routine SoundWritingAlphabet::JudgeAnswer(std::string currentLetter,
                                                  std::function<void(bool)> onFinish, bool forceWrong) {
  if (!isInput) {
    // Taken on an earlier try: the unit still counts this slot's report.
    if (onFinish) onFinish(isCorrect);
    co_return;
  }
  isCorrect = false;
  OnFinish = std::move(onFinish);
  const auto verdict = JudgeLetter(answerLetter, currentLetter, forceWrong);
  if (verdict == LetterVerdict::Empty) {
    SetAnimation(AlphabetAni::NONE);
    Report(false);
    co_return;
  }
  isUpper = std::isupper(static_cast<unsigned char>(currentLetter[0])) != 0;
  if (txt) txt->gameObject()->SetActive(true);
  if (verdict == LetterVerdict::Correct) {
    // Closed before the await, because ShowCorrectLetter reports inside it and a callback that
    // judges again must already get the stored result.
    isInput = false;
    isCorrect = true;
    co_await ShowCorrectLetter();
  } else {
    wrongLetter = currentLetter;
    co_await ShowWrongLetter();
  }
}

Engine::Routine SoundWritingAlphabet::ShowCorrectLetter() {
  const std::string shown = isUpper ? Upper(answerLetter) : answerLetter;
  SetAnimation(AlphabetAni::ANSWERED);
  SetLetterText(shown, true);
  Activities::ActivityBase::ShowText(shown);
  Report(isCorrect);
  co_await Engine::NextFrame();
}

Engine::Routine SoundWritingAlphabet::ShowWrongLetter() {
  SetAnimation(AlphabetAni::NONE);
  SetLetterText(wrongLetter, true);
  Activities::ActivityBase::ShowText(wrongLetter);
  co_await ShowWrongSign();
  // ShowWrongSign has blanked the text, so the wrong letter is put back while staying hidden.
  SetLetterText(wrongLetter, false);
  Activities::ActivityBase::ShowText(answerLetter);
  // The sign's time has already passed, so only the remainder is waited: kWrongReportSeconds
  // counts from the letter's appearance, not from the sign's end.
  co_await Engine::WaitForSeconds(kWrongReportSeconds - kWrongSignSeconds);
  Report(isCorrect);
}

Engine::Routine SoundWritingAlphabet::ShowWrongSign() {
  SetWrongSign(wrongLetter, true);
  co_await Engine::WaitForSeconds(kWrongSignSeconds);
  SetLetterText("", false);
  SpellingSlot::SetWrongSign(Lower(wrongLetter), false);
  PlayOnce(typingWrongAudio);
}

}  // namespace SoundWriting
