/*
 * Declares a letter slot that compares a pressed key with its expected letter, ignoring case, and
 * reports the verdict through a callback once the visible reaction has finished.
 */
#pragma once
#include <functional>
#include <string>

#include "activities/reading_writing/talk_writing/TalkWritingHelper.h"
#include "activities/reading_writing/writing_frame/SpellingKeyboard.h"
#include "platform/scene/Routine.h"

// One letter slot of the answer panel.
class TalkWritingAlphabet : public WritingFrame::SpellingSlot {
 public:
  std::string answerLetter;
  std::string wrongLetter;
  // Case of the last judged key; false when the key was empty.
  bool isUpper = false;
  TalkWritingHelper::AlphabetAni state = TalkWritingHelper::AlphabetAni::NONE;

  void Initiailze(const std::string& letter);
  void SetAnimation(TalkWritingHelper::AlphabetAni value);
  Engine::Routine JudgeAnswer(std::string pressed, std::function<void(bool)> onEnd);

 private:
  Engine::Routine ShowCorrectLetter();
  Engine::Routine ShowWrongLetter();
};
