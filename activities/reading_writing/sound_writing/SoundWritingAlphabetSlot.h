#pragma once
#include <string>

#include "activities/reading_writing/sound_writing/SoundWritingJudge.h"
#include "activities/reading_writing/writing_frame/SpellingKeyboard.h"
#include "platform/ui/Button.h"

namespace SoundWriting {

// One letter slot as the child sees it; a tap on it says the keyword again.
class SoundWritingAlphabetSlot : public WritingFrame::SpellingSlot {
 public:
  Engine::Ref<Engine::Button> AlphabetButton;
  AlphabetAni state = AlphabetAni::NONE;

  void SetAnimation(AlphabetAni value);
  // The letter shown or kept hidden in the slot.
  void SetLetterText(const std::string& text, bool shown);
};

}  // namespace SoundWriting
