#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "platform/runtime/PerWorld.h"
#include "platform/runtime/WalkCopy.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Engine {

namespace {

struct AudioState {
  std::vector<AudioSource*> sources;
  std::vector<AudioFeed*> feeds;
  std::vector<std::weak_ptr<AudioMixer>> mixers;
  std::shared_ptr<AudioOutput> output;
  std::vector<float> buffer;
  double carry = 0;
  int listeners = 0;
  std::optional<ScopedHook> advance;  // from the first source on
};

PerWorld<AudioState> audioState;

AudioState& A() { return *audioState; }

void EnsureHook() {
  AudioState& a = A();
  if (!a.advance)
    a.advance.emplace(FramePhase::Update, [] {
      // Sound draws nothing; code that waits for it counts for itself.
      AudioSystem::Advance(Time::unscaledDeltaTime());
      DrawActivity::Quiet();
    });
}

}  // namespace

PerWorld<float> AudioListener::volume{1.0f};
PerWorld<bool> AudioListener::pause{false};

AudioListener::AudioListener() { ++A().listeners; }
AudioListener::~AudioListener() { --A().listeners; }
int AudioListener::ActiveCount() { return A().listeners; }

AudioSource::AudioSource() {
  EnsureHook();
  AudioSystem::Add(this);
}

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      pitch(other.pitch),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      volume_(other.volume_) {
  AudioSystem::Add(this);
}

AudioSource::~AudioSource() { AudioSystem::Remove(this); }

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Pause(); }

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 2.0f); }

void AudioSource::Play() {
  main_ = {clip, 0, 1, loop};
  playing_ = clip && clip->samples() > 0;
  paused_ = false;
  delay_ = 0;
}

void AudioSource::PlayDelayed(float delay) {
  Play();
  delay_ = std::max(0.0f, delay);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || oneShot->samples() <= 0) return;
  oneShots_.push_back({std::move(oneShot), 0, volumeScale, false});
}

void AudioSource::Pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  main_.position = 0;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

float AudioSource::time() const {
  return main_.clip && main_.clip->frequency() > 0
             ? static_cast<float>(main_.position / main_.clip->frequency())
             : 0;
}

void AudioSource::SetTime(float seconds) {
  if (!clip) return;
  if (main_.clip != clip) main_ = {clip, 0, 1, loop};
  main_.position = std::clamp<double>(seconds * clip->frequency(), 0, clip->samples());
}

int AudioSource::timeSamples() const { return static_cast<int>(main_.position); }

void AudioSource::SetTimeSamples(int samples) {
  if (!clip) return;
  if (main_.clip != clip) main_ = {clip, 0, 1, loop};
  main_.position = std::clamp(samples, 0, clip->samples());
}

// Moves a voice by `frames` of its clip; false once a non-looping voice has ended.
bool AudioSource::Step(Voice& v, double frames) {
  if (!v.clip || v.clip->samples() <= 0) return false;
  v.position += frames;
  double length = v.clip->samples();
  if (v.position < length) return true;
  if (v.loop) {
    v.position = std::fmod(v.position, length);
    return true;
  }
  v.position = 0;
  return false;
}

void AudioSource::Advance(double seconds) {
  // A silent source (nothing playing, waiting or in flight) has nothing to advance.
  if (!playing_ && oneShots_.empty() && delay_ <= 0) return;
  if (paused_ || !ActiveAndEnabled(*this)) return;
  if (delay_ > 0) {
    double used = std::min(delay_, seconds);
    delay_ -= used;
    seconds -= used;
  }
  if (playing_) {
    main_.loop = loop;
    playing_ = Step(main_, seconds * main_.clip->frequency() * pitch);
  }
  std::erase_if(oneShots_, [&](Voice& v) { return !Step(v, seconds * v.clip->frequency() * pitch); });
}

void AudioSource::MixInto(std::span<float> out, int frames, int rate) {
  if (paused_ || !isActiveAndEnabled()) return;
  float base = mute ? 0.0f : volume_ * *AudioListener::volume;
  if (outputAudioMixerGroup) base *= outputAudioMixerGroup->Gain();
  std::vector<float> window;
  auto mix = [&](Voice& v, float gain) {
    int ch = v.clip->channels();
    int total = v.clip->samples();
    double step = static_cast<double>(v.clip->frequency()) / rate * pitch;
    // Only the clip frames this step reaches are read (the clip reads as a ring).
    int first = static_cast<int>(v.position);
    int span = static_cast<int>(std::ceil(frames * step)) + 1;
    window.resize(static_cast<size_t>(span) * ch);
    if (!v.clip->GetData(window, first)) return;
    double pos = v.position;
    for (int i = 0; i < frames; ++i) {
      if (!v.loop && pos >= total) break;
      int k = std::min(static_cast<int>(pos) - first, span - 1);
      float l = window[static_cast<size_t>(k) * ch];
      float r = ch > 1 ? window[static_cast<size_t>(k) * ch + 1] : l;
      out[2 * i] += l * gain;
      out[2 * i + 1] += r * gain;
      pos += step;
    }
  };
  if (playing_ && delay_ <= 0) mix(main_, base);
  for (auto& v : oneShots_) mix(v, base * v.volumeScale);
  Advance(static_cast<double>(frames) / rate);
}

void AudioSystem::SetOutput(std::shared_ptr<AudioOutput> output) {
  A().output = std::move(output);
  A().carry = 0;
}

int AudioSystem::outputSampleRate() { return A().output ? A().output->sampleRate() : 48000; }

void AudioSystem::Register(const std::shared_ptr<AudioMixer>& mixer) {
  EnsureHook();
  A().mixers.push_back(mixer);
}

void AudioSystem::AddFeed(AudioFeed* feed) {
  EnsureHook();
  A().feeds.push_back(feed);
}

void AudioSystem::RemoveFeed(AudioFeed* feed) {
  if (audioState.Exists()) std::erase(A().feeds, feed);
}

double AudioSystem::outputLatency() { return A().output ? A().output->latency() : 0; }

void AudioSystem::Add(AudioSource* source) { A().sources.push_back(source); }

void AudioSystem::Remove(AudioSource* source) { std::erase(A().sources, source); }

void AudioSystem::Advance(double seconds) {
  AudioState& a = A();
  if (*AudioListener::pause || seconds <= 0) return;
  std::erase_if(a.mixers, [](auto& w) { return w.expired(); });
  for (auto& w : a.mixers)
    if (auto m = w.lock()) m->Advance(static_cast<float>(seconds));
  // Over a copy: a source may stop others meanwhile.
  WalkCopy<AudioSource> sources(a.sources);
  // A feed may go while another mixes (a video's end handler); each is taken from a copy.
  std::vector<AudioFeed*> feeds = a.feeds;
  auto stillFed = [&](AudioFeed* f) { return std::find(a.feeds.begin(), a.feeds.end(), f) != a.feeds.end(); };
  if (!a.output) {
    for (AudioSource* s : sources) s->Advance(seconds);
    double exact = seconds * 48000 + a.carry;
    int frames = static_cast<int>(exact);
    a.carry = exact - frames;
    for (AudioFeed* f : feeds)
      if (stillFed(f)) f->MixInto({}, frames, 48000);
    return;
  }
  int rate = a.output->sampleRate();
  double exact = seconds * rate + a.carry;
  int frames = static_cast<int>(exact);
  a.carry = exact - frames;
  a.buffer.assign(static_cast<size_t>(frames) * 2, 0.0f);
  for (AudioSource* s : sources) s->MixInto(a.buffer, frames, rate);
  for (AudioFeed* f : feeds)
    if (stillFed(f)) f->MixInto(a.buffer, frames, rate);
  a.output->Write(a.buffer);
}

}  // namespace Engine
