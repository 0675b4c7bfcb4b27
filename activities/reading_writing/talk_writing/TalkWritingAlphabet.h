#pragma once
#include <functional>
#include <string>

#include "activities/reading_writing/talk_writing/TalkWritingHelper.h"
#include "activities/reading_writing/writing_frame/SpellingKeyboard.h"
#include "platform/scene/Routine.h"

namespace TalkWriting {

// One letter slot of the answer panel.
class TalkWritingAlphabet : public WritingFrame::SpellingSlot {
 public:
  std::string answerLetter;
  std::string wrongLetter;
  bool isUpper = false;
  Helper::AlphabetAni state = Helper::AlphabetAni::NONE;

  void Initiailze(const std::string& letter);
  void SetAnimation(Helper::AlphabetAni value);
  Engine::Routine JudgeAnswer(std::string pressed, std::function<void(bool)> onEnd);

 private:
  Engine::Routine ShowCorrectLetter();
  Engine::Routine ShowWrongLetter();
};

}  // namespace TalkWriting
