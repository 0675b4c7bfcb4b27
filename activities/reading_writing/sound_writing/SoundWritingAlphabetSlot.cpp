/*
 * Passes animation and text changes to the base slot, recording the last animation in state and
 * skipping text when txt is missing.
 */
#include "activities/reading_writing/sound_writing/SoundWritingAlphabetSlot.h"

namespace SoundWriting {

void SoundWritingAlphabetSlot::SetAnimation(AlphabetAni value) {
  state = value;
  SetState(static_cast<int>(value));
}

void SoundWritingAlphabetSlot::SetLetterText(const std::string& text, bool shown) {
  if (!txt) return;
  SpellingSlot::SetLetterText(text);
  txt->gameObject()->SetActive(shown);
}

}  // namespace SoundWriting
