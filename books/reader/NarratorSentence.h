#pragma once
// The narration of one text: the sentence recording and the per-word timings (seconds from the
// start of the recording), each word with an optional recording of its own.
#include <memory>
#include <optional>
#include <vector>

#include "books/reader/AssetLink.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Narration {

class NarratorSentence {
 public:
  class Word {
   public:
    Word(float start, float end) : startTime_(start), endTime_(end) {}
    Word(float start, float end, Assets::AudioAssetLink link)
        : startTime_(start), endTime_(end), audioClip_(std::move(link)) {}
    float StartTime() const { return startTime_; }
    float EndTime() const { return endTime_; }
    const std::optional<Assets::AudioAssetLink>& AudioLink() const { return audioClip_; }
    const std::shared_ptr<Engine::AudioClip>& AudioClip() const { return loadedAudioClip_; }
    void Load();
    Engine::Routine LoadAsync();
    void Unload();

   private:
    float startTime_ = 0, endTime_ = 0;
    std::optional<Assets::AudioAssetLink> audioClip_;
    std::shared_ptr<Engine::AudioClip> loadedAudioClip_;
  };

  NarratorSentence() = default;
  // ArgumentNullException ("audioClip") for none.
  NarratorSentence(const Assets::AudioAssetLink* audioClip, std::vector<Word> words);

  const std::optional<Assets::AudioAssetLink>& AudioLink() const { return audioClip_; }
  const std::shared_ptr<Engine::AudioClip>& AudioClip() const { return loadedAudioClip_; }
  std::vector<Word>& Words() { return words_; }
  const std::vector<Word>& Words() const { return words_; }
  int WordCount() const { return static_cast<int>(words_.size()); }
  // ArgumentOutOfRangeException ("index") outside the words.
  const Word& GetWord(int index) const;

  void Load();
  Engine::Routine LoadAsync(Engine::MonoBehaviour* host, bool loadConcurrently);
  void Unload();

 private:
  Engine::Routine LoadClip();
  std::optional<Assets::AudioAssetLink> audioClip_;
  std::vector<Word> words_;
  std::shared_ptr<Engine::AudioClip> loadedAudioClip_;
};

}  // namespace VeskBook2::Narration
