/*
 * Judges one pressed letter against the letter this slot expects and shows the result in the slot.
 * JudgeAnswer hands control to one of two routines, and each shows the letter, logs the answer
 * through the manager and waits before onEnd hears the verdict. A right letter stays in place; a
 * wrong one gives way to the expected letter, which blinks again.
 */
#include "activities/reading_writing/talk_writing/TalkWritingAlphabet.h"

#include "activities/common/ActivityBase.h"
#include "activities/reading_writing/talk_writing/TalkWritingGameManager.h"

using TalkWritingHelper::AlphabetAni;
using TalkWritingHelper::Lower;
using TalkWritingHelper::Sound;
using TalkWritingHelper::Upper;

namespace {

TalkWritingGameManager* Manager() { return TalkWritingGameManager::Instance(); }

}  // namespace

void TalkWritingAlphabet::Initiailze(const std::string& letter) {
  answerLetter = letter;
  SetLetterText(letter);
  SetWrongSign(Lower(letter), false);
}

void TalkWritingAlphabet::SetAnimation(AlphabetAni value) {
  state = value;
  SetState(static_cast<int>(value));
}

Engine::Routine TalkWritingAlphabet::JudgeAnswer(std::string pressed, std::function<void(bool)> onEnd) {
  isUpper = !pressed.empty() && std::isupper(static_cast<unsigned char>(pressed[0]));
  // Case is ignored: for a slot holding "a", pressing "A" sets isUpper and counts as right, and
  // the slot then shows "A".
  if (Lower(answerLetter) == Lower(pressed)) {
    co_await ShowCorrectLetter();
    onEnd(true);
  } else {
    wrongLetter = pressed;
    co_await ShowWrongLetter();
    onEnd(false);
  }
}

Engine::Routine TalkWritingAlphabet::ShowCorrectLetter() {
  const std::string shown = isUpper ? Upper(answerLetter) : answerLetter;
  SetAnimation(AlphabetAni::ANSWERED);
  SetLetterText(shown);
  Activities::ActivityBase::ShowText(shown);
  // The shown letter goes in as both answer and question because the manager compares them
  // exactly, so a difference in case can't mark it wrong.
  if (auto* m = Manager()) m->DataCollectionOnAnswer(shown, shown);
  co_await Engine::WaitForSeconds(0.2f);
}

Engine::Routine TalkWritingAlphabet::ShowWrongLetter() {
  SetAnimation(AlphabetAni::ANSWERED);
  SetLetterText(wrongLetter);
  Activities::ActivityBase::ShowText(wrongLetter);
  if (auto* m = Manager()) {
    m->DataCollectionOnAnswer(wrongLetter, answerLetter);
    SetWrongSign(Lower(wrongLetter), true);
    m->PlaySound(Sound::WRONG);
  }
  co_await Engine::WaitForSeconds(1.2f);
  if (auto* m = Manager()) m->PlaySound(Sound::DEL_KEY);
  SetWrongSign(Lower(wrongLetter), false);
  SetLetterText(answerLetter);
  SetAnimation(AlphabetAni::BLINK);
  Activities::ActivityBase::ShowText(answerLetter);
}
