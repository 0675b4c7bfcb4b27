#pragma once
#include <functional>
#include <string>

#include "activities/reading_writing/sound_writing/SoundWritingJudge.h"
#include "activities/reading_writing/writing_frame/SpellingKeyboard.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"

namespace SoundWriting {

// One letter slot of the word sign; a tap on it says the keyword again. A typed letter is judged
// on the slot: a right one shows at once, a wrong one shows with its sign and the wrong sound for
// half a second, goes with the typing-wrong sound, and the slot reports half a second later.
class SoundWritingAlphabet : public WritingFrame::SpellingSlot {
 public:
  std::string answerLetter;
  std::string wrongLetter;
  bool isUpper = false;
  std::string wrongAudio, typingWrongAudio;
  Engine::Ref<Engine::Button> AlphabetButton;
  std::function<void()> OnClickEvent;
  std::function<void(bool)> OnFinish;
  bool isInput = false;
  bool isCorrect = false;
  AlphabetAni state = AlphabetAni::NONE;

  // Open for input with its letter kept and hidden, its wrong sign hidden.
  void Initiailze(const std::string& letter, const std::string& wrong, const std::string& typingWrong);
  void SetAnimation(AlphabetAni value);
  // The letter shown or kept hidden in the slot.
  void SetLetterText(const std::string& text, bool shown);
  // The wrong sign over `letter`, with the wrong sound when shown.
  void SetWrongSign(const std::string& letter, bool show);

  // Judges one typed letter (empty past the typed unit's end; `forceWrong` when the typed unit's
  // length differs) and reports through `onFinish`. A slot closed by an earlier right try reports
  // its stored result at once.
  Engine::Routine JudgeAnswer(std::string currentLetter, std::function<void(bool)> onFinish, bool forceWrong);
  Engine::Routine ShowCorrectLetter();
  Engine::Routine ShowWrongLetter();
  Engine::Routine ShowWrongSign();

 private:
  void Report(bool correct);
};

}  // namespace SoundWriting
