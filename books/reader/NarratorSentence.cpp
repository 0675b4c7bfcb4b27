/*
 * Loads and releases the recordings of a sentence and its words, at once or over frames. A load
 * that yields no clip is logged, not thrown, so the words and their timings stay usable without
 * sound. LoadAsync either awaits the sentence clip and then each word in order, or starts them all
 * as routines on the host and waits until the last is done.
 */
#include "books/reader/NarratorSentence.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"

namespace VeskBook2::Narration {

namespace {

constexpr const char* kSentenceError = "Failed to load narrator sentence audio clip: {0}";
constexpr const char* kWordError = "Failed to load narrator sentence word audio clip: {0}";

// Loads `link` into `clip` over frames; none logs `error`.
Engine::Routine LoadLinked(Assets::AudioAssetLink& link, std::shared_ptr<Engine::AudioClip>& clip,
                           const char* error) {
  auto request = link.LoadAsync();
  if (!request) {
    Debug::LogError(Engine::Format(error, link.AssetPath()));
    co_return;
  }
  co_await request;
  // An aborted request is no failure: nothing is logged and `clip` keeps its value.
  if (request->IsAborted()) co_return;
  clip = request->AssetAs<Engine::AudioClip>();
  if (!clip) Debug::LogError(Engine::Format(error, link.AssetPath()));
}

}  // namespace

NarratorSentence::NarratorSentence(const Assets::AudioAssetLink* audioClip, std::vector<Word> words)
    : words_(std::move(words)) {
  if (!audioClip) throw Engine::ArgumentNullException("audioClip");
  audioClip_ = *audioClip;
}

const NarratorSentence::Word& NarratorSentence::GetWord(int index) const {
  if (index < 0 || index >= WordCount())
    throw Engine::ArgumentOutOfRangeException("index", std::to_string(index));
  return words_[index];
}

void NarratorSentence::Word::Load() {
  if (!audioClip_) return;
  loadedAudioClip_ = audioClip_->Load();
  if (!loadedAudioClip_) Debug::LogError(Engine::Format(kWordError, audioClip_->AssetPath()));
}

Engine::Routine NarratorSentence::Word::LoadAsync() {
  if (!audioClip_) co_return;
  co_await LoadLinked(*audioClip_, loadedAudioClip_, kWordError);
}

void NarratorSentence::Word::Unload() {
  loadedAudioClip_ = nullptr;
  if (audioClip_) audioClip_->Unload();
}

void NarratorSentence::Load() {
  if (audioClip_) {
    loadedAudioClip_ = audioClip_->Load();
    if (!loadedAudioClip_) Debug::LogError(Engine::Format(kSentenceError, audioClip_->AssetPath()));
  }
  for (auto& word : words_) word.Load();
}

Engine::Routine NarratorSentence::LoadClip() {
  if (audioClip_) co_await LoadLinked(*audioClip_, loadedAudioClip_, kSentenceError);
}

Engine::Routine NarratorSentence::LoadAsync(Engine::MonoBehaviour* host, bool loadConcurrently) {
  // Separate routines need a host to run on, so without one the clips load one after another
  // whatever was asked.
  if (!loadConcurrently || !host) {
    co_await LoadClip();
    for (auto& word : words_) co_await word.LoadAsync();
    co_return;
  }
  std::vector<Engine::RoutineHandle> started;
  started.push_back(host->StartRoutine(LoadClip()));
  // Each routine works on its Word in place, so words_ must not be resized or replaced until all
  // are done.
  for (auto& word : words_) started.push_back(host->StartRoutine(word.LoadAsync()));
  // `started` no longer grows here, so the captured reference stays valid across the waits.
  // Waiting in list order loses nothing: a handle that is already done is passed at once.
  for (auto& handle : started) co_await Engine::WaitUntil([&handle] { return handle.IsDone(); });
}

void NarratorSentence::Unload() {
  loadedAudioClip_ = nullptr;
  if (audioClip_) audioClip_->Unload();
  for (auto& word : words_) word.Unload();
}

}  // namespace VeskBook2::Narration
