/*
 * Shows and speaks the letter for a slot's current state. A slot first passes text, sound, bundle
 * and a dimming callback through Init, then asks a face to speak; the face raises the dimming,
 * plays the sound and calls back at its end. The right face lowers the dimming itself, whereas the
 * wrong face leaves that to the slot, which still has to swap back to the blank.
 */
#include "activities/phonics/rime_blending/RimeBlendingLetterFaces.h"

#include <utility>

#include "activities/common/Feedback.h"
#include "activities/phonics/rime_blending/RimeBlendingDataManager.h"
#include "engine/extensions/EngineExtension.h"
#include "records/collection/CommonDataCollectionManager.h"

void RimeBlendingLetterBlank::OnDimm(bool isDimm) {
  if (dimm) dimm->SetActive(isDimm);
}

void RimeBlendingLetterCorrect::Awake() {
  if (!letterAnim) letterAnim = GetComponent<Engine::Animator>();
  Engine::Ref<RimeBlendingLetterCorrect> self = this;
  // Letter and box share one handler, and either button may be missing.
  for (auto* button : {letterTextBtn.Get(), letterBoxBtn.Get()})
    if (button)
      button->onClick.AddListener([self] {
        if (self) self->OnClickLetter();
      });
}

void RimeBlendingLetterCorrect::Init(const std::string& l, const std::string& audio,
                                     const std::string& bundle, std::function<void(bool)> dimmed) {
  letter = l;
  letterSound = audio;
  audiobundle = bundle;
  onDimmed = std::move(dimmed);
  // The same text goes into the plain, highlighted and dimmed copies, so switching between looks
  // only turns objects on or off. The highlighted copy starts hidden and shows while
  // PlayCorrectLetterSound runs.
  for (auto* text : {letterText.Get(), letterCorrectText.Get(), letterDimmText.Get()})
    if (text) text->SetText(l);
  if (letterCorrectText) letterCorrectText->gameObject()->SetActive(false);
}

void RimeBlendingLetterCorrect::PlayCorrectLetterSound(std::function<void()> onComplete) {
  onPlayLetterSoundComplete = std::move(onComplete);
  if (onDimmed) onDimmed(true);
  if (letterCorrectText) letterCorrectText->gameObject()->SetActive(true);
  Activities::Trigger(letterAnim, "sound");
  CommonDataCollectionManager::AudioPlayed(letter);
  Engine::Ref<RimeBlendingLetterCorrect> self = this;
  RimeBlendingDataManager::PlayOnFreeChannel(letterSound, audiobundle, [self] {
    if (!self) return;
    EngineExtension::WaitForSeconds(self.Get(), 0.2f, [self] {
      if (!self) return;
      if (self->letterCorrectText) self->letterCorrectText->gameObject()->SetActive(false);
      // Dimming is lifted before the callback runs, and lifting it turns input on again. A caller
      // that wants input off must therefore switch it off after this callback, as the manager's
      // ResultFlow does.
      if (self->onDimmed) self->onDimmed(false);
      if (auto done = std::move(self->onPlayLetterSoundComplete)) done();
    });
  });
}

void RimeBlendingLetterCorrect::OnDimm(bool isDimm) {
  isDimmed = isDimm;
  if (letterBlockDimm) letterBlockDimm->SetActive(isDimm);
  if (letterDimmText) letterDimmText->gameObject()->SetActive(isDimm);
}

void RimeBlendingLetterCorrect::SetButtons(bool on) {
  for (auto* button : {letterTextBtn.Get(), letterBoxBtn.Get()})
    if (button) button->SetInteractable(on);
}

// Both buttons stay off until the sound ends, so repeated taps cannot start it twice. Unlike
// PlayCorrectLetterSound, a tap shows no highlighted text and has no pause after the sound.
void RimeBlendingLetterCorrect::OnClickLetter() {
  SetButtons(false);
  if (onDimmed) onDimmed(true);
  Activities::Trigger(letterAnim, "sound");
  Engine::Ref<RimeBlendingLetterCorrect> self = this;
  RimeBlendingDataManager::PlayOnFreeChannel(letterSound, audiobundle, [self] {
    if (!self) return;
    if (self->onDimmed) self->onDimmed(false);
    self->SetButtons(true);
  });
}

void RimeBlendingLetterWrong::Init(const std::string& l, const std::string& sound, const std::string& bundle,
                                   std::function<void(bool)> dimmed) {
  letter = l;
  letterSound = sound;
  audiobundle = bundle;
  // In this class onComplete holds the dimming callback; the callback for the end of the sound is
  // onPlayLetterSoundCompelte.
  onComplete = std::move(dimmed);
  if (letterText) letterText->SetText(l);
}

// Calls the dimming callback with true and never with false. The slot lowers it in
// OnFinishHideAni, once the blank is back, so the blocks stay locked during the whole rejection.
void RimeBlendingLetterWrong::PlayCorrectLetterSound(std::function<void()> done) {
  onPlayLetterSoundCompelte = std::move(done);
  if (onComplete) onComplete(true);
  CommonDataCollectionManager::AudioPlayed(letter);
  Engine::Ref<RimeBlendingLetterWrong> self = this;
  RimeBlendingDataManager::PlayOnFreeChannel(letterSound, audiobundle, [self] {
    if (!self) return;
    if (auto next = std::move(self->onPlayLetterSoundCompelte)) next();
  });
}
