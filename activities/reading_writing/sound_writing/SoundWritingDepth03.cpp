/*
 * Runs the free writing panel for one keyword: the picture is shown, the narration plays, and then
 * drawing is allowed. Open wires the callbacks of freeWriting to this panel, and confirming there
 * passes landIndex on to OnNextPhaseAction. isInput gates the idle count in DepthUpdate, while
 * SetUseDrawing gates the pen, and the routines switch the two together. The looped pencil sound
 * is tracked by its channel in drawingAudioIdx, where -1 means that none is playing.
 */
#include "activities/reading_writing/sound_writing/SoundWritingDepth03.h"

#include "activities/reading_writing/sound_writing/SoundWritingJudge.h"
#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/scene/Runtime.h"

namespace SoundWriting {

using Engine::Vector3;

void SoundWritingDepth03::Open(bool tutorial, int index, const std::string& word, const std::string& picture,
                               const std::string& sound, const std::string& units,
                               const std::string& unitSounds, const std::string& narration,
                               const std::string& pencil, const std::string& trash) {
  landIndex = index;
  isInput = false;
  isTutorial = tutorial;
  keyword = word;
  keywordAudioPath = sound;
  phonics = SplitUnits(units);
  phonicsAudioPath = SplitUnits(unitSounds);
  narrFreeWritingAudio = narration;
  pencileffectAudio = pencil;
  trasheffectAudio = trash;
  affordanceTime = 0;
  gameObject()->SetActive(true);
  if (keywordImg) {
    auto sprite = EngineExtension::LoadSprite(picture);
    if (!sprite)
      Debug::LogError("not load resources : " + picture);
    else
      keywordImg->SetSprite(sprite);
  }
  Engine::Ref<SoundWritingDepth03> self = this;
  if (keywordButton) {
    keywordButton->onClick.RemoveAllListeners();
    keywordButton->onClick.AddListener([self] {
      if (self) self->StartRoutine(self->HearKeyword());
    });
  }
  // freeWriting must be assigned before Open, unlike the picture and the button, which may be
  // absent. The callbacks are in place before Show makes the widget usable.
  freeWriting->confirmAction = [self] {
    if (!self) return;
    // Stops the idle count first, so no prompt starts after the writing has been confirmed.
    self->isInput = false;
    if (self->OnNextPhaseAction) self->OnNextPhaseAction(self->landIndex);
  };
  freeWriting->drawingAction = [self](bool drawing) {
    if (self) self->OnDrawing(drawing);
  };
  freeWriting->removeAction = [self] {
    if (self) self->PlayOneShotSound(self->trasheffectAudio);
  };
  freeWriting->Show({keyword, keywordAudioPath, SoundWritingDataInfo::soundFileBundleName});
  // The pen stays locked until Opening has heard the narration to its end.
  freeWriting->SetUseDrawing(false);
  StartRoutine(Opening());
}

Engine::Routine SoundWritingDepth03::Opening() {
  Flag narrated;
  PlayOnce(narrFreeWritingAudio, narrated.Set());
  co_await narrated;
  isInput = true;
  if (freeWriting) freeWriting->SetUseDrawing(true);
}

// The button is disabled for the length of the sound, so taps cannot overlap it. Unlike on the
// keyboard panel, isInput is left alone and the idle count runs on.
Engine::Routine SoundWritingDepth03::HearKeyword() {
  if (keywordButton) keywordButton->SetInteractable(false);
  Flag said;
  PlayOnce(keywordAudioPath, said.Set(), 0);
  co_await said;
  if (keywordButton) keywordButton->SetInteractable(true);
}

// The pencil sound loops, so it needs the stored channel to be stopped when the stroke ends. With
// no sound name nothing starts, the index stays -1 and the end of the stroke has nothing to stop.
void SoundWritingDepth03::OnDrawing(bool drawing) {
  if (drawing) {
    if (pencileffectAudio.empty()) return;
    drawingAudioIdx = PlaySound(pencileffectAudio);
  } else if (drawingAudioIdx >= 0) {
    SoundManager::Stop(drawingAudioIdx);
    drawingAudioIdx = -1;
  }
}

std::function<void()> SoundWritingDepth03::WhileAlive(std::function<void()> onComplete) {
  // An empty callback stays empty instead of being wrapped, so the receiver can still tell that
  // there is none.
  if (!onComplete) return {};
  Engine::Ref<SoundWritingDepth03> self = this;
  return [self, onComplete = std::move(onComplete)] {
    if (self) onComplete();
  };
}

int SoundWritingDepth03::PlaySound(const std::string& name, std::function<void()> onComplete) {
  // The channel is chosen here and not left to the player, because the caller needs its number to
  // stop the loop.
  const int channel = SoundManager::FindIndex();
  EngineExtension::PlaySound(name, SoundWritingDataInfo::soundFileBundleName, true, channel,
                             WhileAlive(std::move(onComplete)));
  return channel;
}

void SoundWritingDepth03::PlayOneShotSound(const std::string& name, std::function<void()> onComplete) {
  PlayOneShotSound(name, SoundManager::FindIndex(), std::move(onComplete));
}

void SoundWritingDepth03::PlayOneShotSound(const std::string& name, int channel,
                                           std::function<void()> onComplete) {
  PlayOnce(name, WhileAlive(std::move(onComplete)), channel);
}

void SoundWritingDepth03::DepthUpdate() {
  if (!isInput) return;
  if (PressedThisFrame()) {
    affordanceTime = 0;
    return;
  }
  if (affordanceTime > kIdleSeconds) {
    // Reset before the prompt starts, so a full idle period has to pass again after it.
    affordanceTime = 0;
    StartRoutine(IdlePrompt());
  } else {
    affordanceTime += Engine::Time::deltaTime();
  }
}

Engine::Routine SoundWritingDepth03::IdlePrompt() {
  // With isInput off, DepthUpdate returns early and cannot start a second prompt during the two
  // seconds. The pen is locked for the same time and both come back together.
  isInput = false;
  PlayOnce(narrFreeWritingAudio);
  if (freeWriting) freeWriting->SetUseDrawing(false);
  if (tutorialHand && tutorialPos) {
    tutorialHand->Move(tutorialPos->position(), 0);
    tutorialHand->SetCursor(Common::eCursorType::Other, 2, {});
  }
  co_await Engine::WaitForSeconds(2);
  isInput = true;
  if (freeWriting) freeWriting->SetUseDrawing(true);
}

void SoundWritingDepth03::Close() {
  // A stroke may still be under way when the panel closes, and its looped sound would otherwise
  // play on.
  if (drawingAudioIdx >= 0) SoundManager::Stop(drawingAudioIdx);
  drawingAudioIdx = -1;
  if (freeWriting) freeWriting->Hide();
  gameObject()->SetActive(false);
}

}  // namespace SoundWriting
