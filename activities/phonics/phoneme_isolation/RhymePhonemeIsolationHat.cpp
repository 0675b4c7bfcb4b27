/*
 * Handles the two things the hat does on screen: saying the round's word and showing a right
 * potion land. A tap on the speaker goes through the manager, which owns the sound channel. A
 * right drop arrives from the potion's CorrectState, and GetCorrectPotion ends by handing the
 * round back to the manager.
 */
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationHat.h"

#include "engine/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"

namespace RhymePhonemeIsolation {

using Manager = RhymePhonemeIsolationGameManager;

void RhymePhonemeIsolationHat::Awake() {
  if (speakerButton) {
    Engine::Ref<RhymePhonemeIsolationHat> self = this;
    speakerButton->onClick.AddListener([self] {
      if (self) self->OnClickSpeakerButton();
    });
  }
  // The landing object rests last among its siblings; GetCorrectPotion moves it to index 1 for the
  // drop, and ResetSettings returns it here.
  if (dropAnim) dropAnim->transform()->SetAsLastSibling();
}

void RhymePhonemeIsolationHat::OnClickSpeakerButton() {
  auto* manager = Manager::Instance();
  // Silent while any voice or effect plays on channel 0, and for a refused row.
  auto* channel = SoundManager::FindAudioSource(0);
  if (!manager || manager->refused() || !channel || channel->isPlaying()) return;
  if (speakerButtonAnim) speakerButtonAnim->SetTrigger("speaker");
  if (speakerButtonParticle) speakerButtonParticle->Play();
  if (!manager->level.levelTwo && parrotAnim) parrotAnim->SetTrigger("speak");
  manager->PlayVoice(audioPath);
  Manager::ReportAudio(hatText);
}

void RhymePhonemeIsolationHat::GetCorrectPotion() {
  auto* manager = Manager::Instance();
  if (dropAnim) {
    dropAnim->transform()->SetSiblingIndex(1);
    dropAnim->SetTrigger("drop");
  }
  if (manager && manager->level.levelTwo && boxDropAnim) boxDropAnim->SetTrigger("drop");
  if (correctParticle) correctParticle->Play();
  if (manager) manager->OnRoundAnswered();
}

void RhymePhonemeIsolationHat::ResetSettings() {
  if (!dropAnim) return;
  dropAnim->SetTrigger("reset");
  dropAnim->transform()->SetAsLastSibling();
}

}  // namespace RhymePhonemeIsolation
