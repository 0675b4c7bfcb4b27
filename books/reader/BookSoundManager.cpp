#include "books/reader/BookSoundManager.h"

#include "engine/sound/SoundManager.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace VeskBook2 {

namespace {

struct State {
  Engine::Ref<BookSoundManager> instance;
  // True: free. All busy until the component starts.
  std::array<bool, BookSoundManager::kChannels> check{};
};
Engine::PerWorld<State> state;

// A sound that ended by itself leaves its channel usable: the narrator moves to its next sentence,
// and a tapped word ends, without stopping the channel, so after ten such sounds every sound
// would share channel 0 and cut off the one before.
bool SourceStopped(int channel) {
  auto* source = SoundManager::FindAudioSource(channel);
  return source && !source->isPlaying();
}

}  // namespace

BookSoundManager* BookSoundManager::Instance() { return state->instance.Get(); }

void BookSoundManager::Awake() { state->instance = this; }

void BookSoundManager::Initialize() {
  SoundManager::AllStop();
  state->check.fill(true);
}

bool BookSoundManager::IsFree(int channel) { return state->check.at(channel); }

int BookSoundManager::GetChannel() {
  for (int i = 0; i < kChannels; ++i)
    if (state->check[i] || SourceStopped(i)) return i;
  return 0;
}

int BookSoundManager::PlayClip(std::shared_ptr<Engine::AudioClip> clip, float /*fadeTime*/) {
  int channel = GetChannel();
  state->check[channel] = false;
  SoundManager::Play(std::move(clip), false, SoundManager::Volume(), channel);
  return channel;
}

void BookSoundManager::StopSound(int channel) {
  SoundManager::Stop(channel);
  if (channel >= 0 && channel < kChannels) state->check[channel] = true;
}

void BookSoundManager::StopSoundAll() {
  SoundManager::AllStop();
  state->check.fill(true);
}

Engine::Routine BookSoundManager::FadeOut(float delay, int channel, float duration) {
  co_await Engine::WaitForSeconds(delay);
  SoundManager::StartFade(channel, duration, 0, [channel] { StopSound(channel); });
}

void BookSoundFade::SetFade(Engine::AudioSource* source, int type, Engine::GameObject* object,
                            float fadeTime) {
  source_ = source;
  type_ = type;
  obj_ = object;
  fadeTime_ = fadeTime;
  start_ = true;
  timer_ = 0;
  if (source) {
    source->SetVolume(0);
    clipTime_ = source->clip ? source->clip->length() : 0;
  }
}

void BookSoundFade::StopSound(int mask) {
  if ((mask & type_) != 0 && obj_) Engine::Destroy(obj_.Get());
}

void BookSoundFade::Update() {
  if (!start_) return;
  timer_ += Engine::Time::deltaTime();
  auto* source = source_.Get();
  float volume;
  if (timer_ < fadeTime_)
    volume = timer_ / fadeTime_;
  else if (timer_ <= clipTime_ - fadeTime_)
    volume = 1;
  else
    volume = 1 - (timer_ - (clipTime_ - fadeTime_)) / fadeTime_;
  if (timer_ > clipTime_) {
    if (source) source->SetVolume(0);
    start_ = false;
    if (obj_) Engine::Destroy(obj_.Get());
    return;
  }
  if (source) source->SetVolume(volume);
}

}  // namespace VeskBook2
