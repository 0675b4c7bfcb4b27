#pragma once
// Sound playback advanced by the frame clock. Sources play clips (with one-shots mixed on top);
// the audio system moves every playing source and mixer once a frame by the unscaled frame time
// (sound does not slow with the time scale) and hands the mix to the output, which is a null
// output unless one is installed. Clip ends are exact: a clip of n samples plays n / frequency s.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

namespace Engine {

class AudioSource : public Behaviour {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float pitch = 1.0f;
  AudioMixerGroup* outputAudioMixerGroup = nullptr;

  float volume() const { return volume_; }
  // Clamped to 0..2 (above 1 amplifies).
  void SetVolume(float volume);

  // From the start of the clip (restarts a playing one).
  void Play();
  void PlayDelayed(float delay);
  // Plays `clip` once over whatever plays, at `volumeScale`; does not change `clip` or `time`.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  // Stops the clip and every one-shot.
  void Stop();

  // True while the clip or a one-shot plays (not while paused).
  bool isPlaying() const;
  // Playback position of the clip in seconds and in samples; setting seeks.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const;
  void SetTimeSamples(int samples);

  // Adds the source's sound for `frames` frames at `rate` into the stereo buffer `out`, advancing it.
  void MixInto(std::span<float> out, int frames, int rate);
  // Advances without mixing (the null output).
  void Advance(double seconds);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // in clip frames
    float volumeScale = 1;
    bool loop = false;
  };
  bool Step(Voice& v, double frames);
  float volume_ = 1.0f;
  bool playing_ = false;
  bool paused_ = false;
  double delay_ = 0;
  Voice main_;
  std::vector<Voice> oneShots_;
};

// Hears the scene; the engine expects one per scene. `volume` and `pause` are global.
class AudioListener : public Behaviour {
 public:
  AudioListener();
  ~AudioListener() override;
  static PerWorld<float> volume;
  static PerWorld<bool> pause;
  // Listeners alive and enabled.
  static int ActiveCount();
};

// Receives the mixed sound (stereo, interleaved) once per frame.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int sampleRate() const { return 48000; }
  virtual void Write(std::span<const float> stereo) = 0;
  // Seconds between a sample's Write and its being heard.
  virtual double latency() const { return 0; }
};

// Sound made elsewhere (a video's track) that the audio system mixes with the sources each step.
class AudioFeed {
 public:
  virtual ~AudioFeed() = default;
  // Adds `frames` stereo frames at `rate` into `out`, advancing; an empty `out` (the null output)
  // only advances.
  virtual void MixInto(std::span<float> out, int frames, int rate) = 0;
};

class AudioSystem {
 public:
  // nullptr restores the null output (nothing is mixed).
  static void SetOutput(std::shared_ptr<AudioOutput> output);
  static int outputSampleRate();
  // One audio step; the frame loop calls it from its update phase.
  static void Advance(double seconds);
  static void Register(const std::shared_ptr<AudioMixer>& mixer);
  // Feeds are mixed after the sources, in the order added.
  static void AddFeed(AudioFeed* feed);
  static void RemoveFeed(AudioFeed* feed);
  // The output's latency (0 for the null output).
  static double outputLatency();

 private:
  friend class AudioSource;
  static void Add(AudioSource* source);
  static void Remove(AudioSource* source);
};

}  // namespace Engine
