/*
 * Carries a counting game from its content row through the intro to StartGame, and gives it sounds
 * and bulk switches for its characters. SetUpWhenCreated empties the character list and finds the
 * recorder; ShowIntroScene then fills row_, which the music and effect sounds read. Characters
 * enter through AddToRefs, and the plural setters walk that list. The recorder is optional:
 * without one, the recording calls do nothing.
 */
#include "activities/counting/counting_frame/NumbersGameManager.h"

#include <charconv>

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace ZentriExerciseNumbers {

void NumbersGameManager::SetUpWhenCreated() {
  TakeExercise();
  BindBack();
  // Has to come before the characters register, or their entries would be lost.
  objRefs.clear();
  recorder_ = GetComponent<::CountDataCollection>();
  auto listeners = Engine::FindObjectsOfType<Engine::AudioListener>();
  // Leaves the first listener as it is and switches off the others: of three, those at 1 and 2.
  for (size_t i = 1; i < listeners.size(); ++i) listeners[i]->SetEnabled(false);
}

// Read once at the start; IsCleared keeps giving this value afterwards.
void NumbersGameManager::Start() { isCleared_ = IsClear(); }

void NumbersGameManager::OnDisable() {
  SoundManager::AllStop();
  StopAllRoutines();
}

void NumbersGameManager::ShowIntroScene() {
  if (exerciseID == 0) return Debug::LogError("Can't load GlobalStateData.execiseInfo.exerciseID");
  auto row = ReadRow<Orvane::MasterTableZentriCounting>();
  if (!row) return;
  row_ = *row;
  // The row is stored before the check, so CountingDataInfo returns it even when the game refuses
  // it.
  if (!CheckRow(*row_)) return;
  // The intro may outlast this object, so its callback holds a Ref and tests it before starting
  // the game.
  Engine::Ref<NumbersGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::tamsin, TextOf(row_->IntroSentence), row_->CloseSentence,
                TextOf(row_->IntroSentenceAudio), row_->CloseSentenceAudio, [self] {
                  if (self) self->StartGame();
                });
}

void NumbersGameManager::PlayMusic() const {
  if (row_) EngineExtension::PlaySound(TextOf(row_->Bgm), SoundBundlePath, true, 0);
}

void NumbersGameManager::PlayCountingSound(int count, const Row& row, Action onComplete) {
  // With ten clips the counts 0 to 9 pass and 10 is refused. The callback still runs then, so a
  // game waiting on it goes on.
  if (count < 0 || count >= static_cast<int>(row.CompleteAudio.size())) {
    Debug::LogError(Engine::Format("NumbersGameManager::PlaySound - count {0} is out of range!", count));
    if (onComplete) onComplete();
    return;
  }
  for (int channel : {0, 1})
    if (auto* source = SoundManager::FindAudioSource(channel)) source->SetVolume(0.4f);
  const auto& sound = row.CompleteAudio[static_cast<size_t>(count)];
  CommonDataCollectionManager::AudioPlayed(sound);
  EngineExtension::PlayOneShotSound(sound, SoundBundlePath, 2, [onComplete = std::move(onComplete)] {
    // Full volume comes back before onComplete runs. In the other order, a callback that starts
    // the next count would have its lowered volume undone at once.
    for (int channel : {0, 1})
      if (auto* source = SoundManager::FindAudioSource(channel)) source->SetVolume(1.0f);
    if (onComplete) onComplete();
  });
}

void NumbersGameManager::PlayOtherSound(const std::string& sound, Action onComplete) const {
  // Channel 1 is one of the two that PlayCountingSound turns down, so this sound is quieter while
  // a count speaks.
  EngineExtension::PlayOneShotSound(sound, SoundBundlePath, 1, std::move(onComplete));
}

void NumbersGameManager::PlayeSoundAndCallCompleteAction(const std::string& sound, Action onComplete) const {
  EngineExtension::PlayOneShotSound(sound, SoundBundlePath, 0, std::move(onComplete));
}

void NumbersGameManager::PlayEffectAudio(const std::string& index) const {
  int i = -1;
  auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), i);
  // The whole text must be a number of 0 or more: "2" picks the third clip, while "2a", "-1" and
  // an empty text are refused.
  bool parsed = error == std::errc() && end == index.data() + index.size() && i >= 0;
  if (!row_ || !parsed || i >= static_cast<int>(row_->EffectsAudio.size())) {
    Debug::LogError(Engine::Format(
        "DinoGameManager::PlayEffectAudio - {0} >= countingDataInfo.EffectsAudio.Count", index));
    return;
  }
  EngineExtension::PlayOneShotSound(row_->EffectsAudio[static_cast<size_t>(i)], SoundBundlePath, 1);
}

void NumbersGameManager::SetDragabbles(bool draggable) {
  for (auto& finder : objRefs) SetDragabble(finder.Get(), draggable);
}

void NumbersGameManager::SetDragabble(CharacterReferenceFinder* finder, bool draggable) {
  // A character without a drag handler is skipped, so mixed lists can be switched in one call.
  if (finder && finder->GetDragHandler()) finder->GetDragHandler()->SetDraggable(draggable);
}

void NumbersGameManager::SetColliders(bool enabled) {
  for (auto& finder : objRefs) SetCollider(finder.Get(), enabled);
}

void NumbersGameManager::SetCollider(CharacterReferenceFinder* finder, bool enabled) {
  if (finder && finder->Collider()) finder->Collider()->SetEnabled(enabled);
}

void NumbersGameManager::SetLayers(eLayer layer) {
  for (auto& finder : objRefs)
    if (finder && finder->GetDragHandler()) finder->GetDragHandler()->SetLayer(layer);
}

void NumbersGameManager::AddToRefs(CharacterReferenceFinder* finder) {
  // Leaving the player out of the list keeps SetDragabbles, SetColliders and SetLayers from
  // touching it. Nothing here looks for duplicates, so registering once is up to the caller.
  if (!finder || finder->gameObject()->CompareTag("Player")) return;
  objRefs.emplace_back(finder);
}

void NumbersGameManager::StartRecording() const {
  if (recorder_) recorder_->StartDataCollection();
}

void NumbersGameManager::StopRecording(bool isCorrect) const {
  if (recorder_) recorder_->StopDataCollection(isCorrect);
}

}  // namespace ZentriExerciseNumbers
