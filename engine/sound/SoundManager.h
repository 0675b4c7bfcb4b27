#pragma once
// The app's sound player: one scene component owning numbered channels, each an audio source on
// its object. A channel that does not exist yet is made on first use. Plays replace what a channel
// plays; one-shots mix on top. Completions run after one clip length of game time on the manager
// (also for looping clips), unless the manager is gone or AllStop cancelled them; without a live
// manager every operation plays nothing and runs its completion at once.
#include <functional>
#include <memory>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/OrderedMap.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

class SoundManager : public Engine::MonoBehaviour {
 public:
  SoundManager() = default;
  // A copy registers its own object's sources when it wakes; it keeps the master settings.
  SoundManager(const SoundManager& other)
      : MonoBehaviour(other), mute_(other.mute_), volume_(other.volume_) {}

  // Channel numbers NewIndex hands out are 0 to maxIndex - 1.
  static constexpr int maxIndex = 100;

  // The manager made last, while it is alive; nullptr otherwise.
  static SoundManager* Instance();
  static bool IsReady();

  // Master volume (1 without a manager); setting it sets every channel's volume.
  static float Volume();
  static void SetVolume(float volume);
  // Master mute (false without a manager); setting it sets every channel's mute flag.
  static bool Mute();
  static void SetMute(bool mute);

  // The channel's source; nullptr when not ready or no such channel.
  static Engine::AudioSource* FindAudioSource(int index);

  // Plays the clip once over what the channel plays, at `volume` as scale.
  static void PlayOneShot(std::shared_ptr<Engine::AudioClip> clip, float volume = 1.0f, int sourceIdx = 0,
                          std::function<void()> onComplete = {});
  // Makes the clip the channel's clip (with its loop flag and `volume`) and plays it from the start.
  static void Play(std::shared_ptr<Engine::AudioClip> clip, bool loop = false, float volume = 1.0f,
                   int sourceIdx = 0, std::function<void()> onComplete = {});
  // Fades the channel's volume to `volume` over `duration` seconds of game time; one fade at a
  // time (a new one ends the running one). No channel: neither fades nor completes.
  static void StartFade(int sourceIdx, float duration, float volume, std::function<void()> onComplete = {});
  // Ends the running fade (whatever channel it fades) and stops the channel at the master volume.
  // Pending completions still run.
  static void Stop(int sourceIdx = 0);
  // Ends the fade, stops every channel at the master volume and cancels every pending completion.
  static void AllStop();
  // The first channel, in registration order, that is idle; else NewIndex.
  static int FindIndex();

  // Every channel's source, in registration order.
  std::vector<Engine::AudioSource*> AudioSource() const;
  // The smallest channel number below maxIndex that is not a channel yet; 0 when all are.
  int NewIndex() const;
  const Engine::RoutineHandle& Fade() const { return fadeRoutine_; }
  void StopFade();

 protected:
  // Adds a source under `sourceIdx` (play on awake off); it replaces a destroyed one.
  virtual Engine::AudioSource* CreateAudioSource(int sourceIdx);
  // Becomes the instance and registers the sources already on the object as channels 0, 1, ...
  void Awake() override;

 private:
  Engine::AudioSource* Channel(int index) const;
  Engine::AudioSource* ChannelOrNew(int index);
  void WaitForComplete(const std::shared_ptr<Engine::AudioClip>& clip, std::function<void()> onComplete);
  Engine::Routine FadeRoutine(int sourceIdx, float duration, float volume, std::function<void()> onComplete);
  static Engine::Routine CompleteAfter(float seconds, std::function<void()> onComplete);

  static Engine::PerWorld<Engine::Ref<SoundManager>> instance_;
  Engine::OrderedMap<int, Engine::Ref<Engine::AudioSource>> audioSource_;
  bool mute_ = false;
  float volume_ = 1.0f;
  Engine::RoutineHandle fadeRoutine_;
};
