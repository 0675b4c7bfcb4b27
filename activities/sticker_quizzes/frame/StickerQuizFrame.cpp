/*
 * Holds together the parts of one sticker quiz: it gives them a reference to itself, plays the
 * shared sounds, shows the effect and lands a right example. The parts reach settings, sounds and
 * the touch state through that reference, so HandToParts has to run before they are used. Sounds
 * go out on channel 0, which the wrong-drop sound respects when it is busy.
 */
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"

#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace StickerQuiz {

// Reaches the parts that exist at the time of the call; one made later needs its `frame` set
// separately.
void StickerQuizFrame::HandToParts() {
  for (auto* part : Engine::FindObjectsOfType<StickerQuizBottomBar>(true)) part->frame = this;
  for (auto* part : Engine::FindObjectsOfType<StickerQuizExample>(true)) part->frame = this;
  for (auto* part : Engine::FindObjectsOfType<StickerQuizDropEvent>(true)) part->frame = this;
}

int StickerQuizFrame::AddGameCount() {
  // Stops at the total: with 3 games a fourth call still gives 3.
  if (currentGameCount < allGameCount) ++currentGameCount;
  return currentGameCount;
}

LineDataCollection* StickerQuizFrame::LineCollector() {
  // A recorder already on the object is preferred, so the canvas rectangle set on it at the
  // scene's opening stays in use.
  if (!lines_) lines_ = GetComponent<LineDataCollection>();
  if (!lines_) lines_ = gameObject()->AddComponent<LineDataCollection>();
  return lines_.Get();
}

bool StickerQuizFrame::Channel0Playing() {
  auto* source = SoundManager::FindAudioSource(0);
  return source && source->isPlaying();
}

void StickerQuizFrame::PlayOnChannel0(const std::string& sound, bool report) const {
  if (sound.empty()) return;
  EngineExtension::PlayOneShotSound(sound, settings.bundle, 0);
  if (report) CommonDataCollectionManager::AudioPlayed(sound);
}

void StickerQuizFrame::PlayWrongSound() {
  if (soundEffects.size() > 1 && !Channel0Playing()) PlayOnChannel0(soundEffects[1], false);
}

void StickerQuizFrame::ShowEffect(Engine::Vector3 position) {
  if (!effect) {
    Debug::LogWarning("No effect");
    return;
  }
  StartRoutine(EffectAt(position));
}

Engine::Routine StickerQuizFrame::EffectAt(Engine::Vector3 position) {
  co_await Engine::EndOfFrame();
  if (!effect) co_return;
  effect->transform()->SetPosition(position);
  effect->Play();
  if (!soundEffects.empty()) PlayOnChannel0(soundEffects[0], false);
  co_await Engine::WaitForSeconds(1);
  if (effect) effect->Stop();
}

void StickerQuizFrame::SendDataCollection(const std::string& answer, bool isCorrect) {
  if (onRecord) onRecord(answer, isCorrect);
}

void StickerQuizFrame::LandInBlank(StickerQuizExample& example, StickerQuizDropEvent& blank) {
  if (currentStageType == StageType::Sticker) ShowEffect(blank.transform()->position());
  if (bottomBar) bottomBar->ResetBottomBar();
  blank.OnAnswer();
  // The example goes home last, so the blank's action still runs with it at the place of landing.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(example.transform()))
    rect->SetAnchoredPosition({0, 0});
  example.transform()->SetLocalScale({1, 1, 1});
}

}  // namespace StickerQuiz
