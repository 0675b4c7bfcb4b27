#pragma once
// Hands out the first ten channels of the scene's sound manager to the book's narration and page
// sounds: a sound takes the lowest free channel (channel 0 when all are busy) and plays once at
// the sound manager's volume. A channel is freed when its sound is stopped through it, and also
// counts as free once its source has stopped playing.
#include <array>
#include <memory>

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2 {

class BookSoundManager : public Engine::MonoBehaviour {
 public:
  static constexpr int kChannels = 10;

  static BookSoundManager* Instance();
  // The fade time is not used: the sound starts at full volume.
  static int PlayClip(std::shared_ptr<Engine::AudioClip> clip, float fadeTime);
  static int GetChannel();
  static void StopSound(int channel);
  static void StopSoundAll();
  // Waits `delay` seconds, then fades the channel out over `duration` and stops it.
  static Engine::Routine FadeOut(float delay, int channel, float duration);
  // Marks every channel free after stopping every sound.
  static void Initialize();
  // For tests: whether the channel's flag is free.
  static bool IsFree(int channel);

 protected:
  void Awake() override;
  void Start() override { Initialize(); }
};

// Fades one source in at the start of its clip and out at its end, then destroys its object.
class BookSoundFade : public Engine::MonoBehaviour {
 public:
  void SetFade(Engine::AudioSource* source, int type, Engine::GameObject* object, float fadeTime);
  // Destroys the object when `mask` shares a bit with the fade's type.
  void StopSound(int mask);
  int Type() const { return type_; }

 protected:
  void Update() override;

 private:
  bool start_ = false;
  float fadeTime_ = 0, timer_ = 0, clipTime_ = 0;
  Engine::Ref<Engine::AudioSource> source_;
  Engine::Ref<Engine::GameObject> obj_;
  int type_ = 0;
};

}  // namespace VeskBook2
