/*
 * Routes static sound calls to the current world's live manager, which maps channel numbers to
 * audio sources on its object. Each static call fetches the instance first and falls back when it
 * is null. Play and PlayOneShot create a missing channel, while Stop, StartFade and
 * FindAudioSource only look one up. Completions and the fade are routines on the manager:
 * fadeRoutine_ holds just the fade, so Stop can end it and leave completions running, while
 * AllStop ends them all. A number can stay registered after its source is destroyed, so the loops
 * test each entry before use.
 */
#include "engine/sound/SoundManager.h"

#include <utility>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

Engine::PerWorld<Engine::Ref<SoundManager>> SoundManager::instance_;

SoundManager* SoundManager::Instance() { return instance_->Get(); }

bool SoundManager::IsReady() { return instance_->Get() != nullptr; }

float SoundManager::Volume() {
  SoundManager* m = Instance();
  return m ? m->volume_ : 1.0f;
}

void SoundManager::SetVolume(float volume) {
  SoundManager* m = Instance();
  if (!m) return;
  m->volume_ = volume;
  // Overwrites volumes given to single plays too: a channel played at 0.5 goes to the new master
  // value.
  for (auto& [index, source] : m->audioSource_)
    if (source) source->SetVolume(volume);
}

bool SoundManager::Mute() {
  SoundManager* m = Instance();
  return m ? m->mute_ : false;
}

void SoundManager::SetMute(bool mute) {
  SoundManager* m = Instance();
  if (!m) return;
  m->mute_ = mute;
  for (auto& [index, source] : m->audioSource_)
    if (source) source->mute = mute;
}

Engine::AudioSource* SoundManager::FindAudioSource(int index) {
  SoundManager* m = Instance();
  return m ? m->Channel(index) : nullptr;
}

void SoundManager::PlayOneShot(std::shared_ptr<Engine::AudioClip> clip, float volume, int sourceIdx,
                               std::function<void()> onComplete) {
  SoundManager* m = Instance();
  if (!m || !clip) {
    if (onComplete) onComplete();
    return;
  }
  m->ChannelOrNew(sourceIdx)->PlayOneShot(clip, volume);
  m->WaitForComplete(clip, std::move(onComplete));
}

void SoundManager::Play(std::shared_ptr<Engine::AudioClip> clip, bool loop, float volume, int sourceIdx,
                        std::function<void()> onComplete) {
  SoundManager* m = Instance();
  if (!m || !clip) {
    if (onComplete) onComplete();
    return;
  }
  Engine::AudioSource* source = m->ChannelOrNew(sourceIdx);
  source->clip = clip;
  source->loop = loop;
  source->SetVolume(volume);
  source->Stop();
  source->Play();
  m->WaitForComplete(clip, std::move(onComplete));
}

void SoundManager::StartFade(int sourceIdx, float duration, float volume, std::function<void()> onComplete) {
  SoundManager* m = Instance();
  if (!m) return;
  // The replaced fade is cut off where it stands, and its completion never runs.
  m->StopFade();
  m->fadeRoutine_ = m->StartRoutine(m->FadeRoutine(sourceIdx, duration, volume, std::move(onComplete)));
}

void SoundManager::Stop(int sourceIdx) {
  SoundManager* m = Instance();
  if (!m) return;
  m->StopFade();
  if (Engine::AudioSource* source = m->Channel(sourceIdx)) {
    // A fade may have left the channel near 0, so the volume returns to the master value for later
    // one-shots, which do not set it.
    source->SetVolume(m->volume_);
    source->Stop();
  }
}

void SoundManager::AllStop() {
  SoundManager* m = Instance();
  if (!m) return;
  m->StopFade();
  for (auto& [index, source] : m->audioSource_) {
    if (!source) continue;
    source->SetVolume(m->volume_);
    source->Stop();
  }
  m->StopAllRoutines();
}

int SoundManager::FindIndex() {
  SoundManager* m = Instance();
  if (!m) return 0;
  for (auto& [index, source] : m->audioSource_)
    if (source && !source->isPlaying()) return index;
  return m->NewIndex();
}

std::vector<Engine::AudioSource*> SoundManager::AudioSource() const {
  std::vector<Engine::AudioSource*> sources;
  for (auto& [index, source] : audioSource_)
    if (source) sources.push_back(source.Get());
  return sources;
}

int SoundManager::NewIndex() const {
  // A number whose source was destroyed still counts as taken. With channels 0, 1 and 7 the result
  // is 2.
  for (int i = 0; i < maxIndex; ++i)
    if (!audioSource_.contains(i)) return i;
  return 0;
}

void SoundManager::StopFade() {
  if (fadeRoutine_) StopRoutine(fadeRoutine_);
  fadeRoutine_ = {};
}

Engine::AudioSource* SoundManager::CreateAudioSource(int sourceIdx) {
  auto* source = gameObject()->AddComponent<Engine::AudioSource>();
  source->playOnAwake = false;
  // A channel made after the master settings changed follows them like the others.
  source->SetVolume(volume_);
  source->mute = mute_;
  // Reusing the slot keeps the number's place in the registration order that FindIndex follows.
  if (auto* slot = audioSource_.TryGet(sourceIdx))
    *slot = source;
  else
    audioSource_.Add(sourceIdx, source);
  return source;
}

void SoundManager::Awake() {
  *instance_ = this;
  int index = 0;
  for (Engine::AudioSource* source : GetComponents<Engine::AudioSource>()) {
    source->playOnAwake = false;
    audioSource_.Add(index++, source);
  }
}

Engine::AudioSource* SoundManager::Channel(int index) const {
  const auto* source = audioSource_.TryGet(index);
  return source ? source->Get() : nullptr;
}

Engine::AudioSource* SoundManager::ChannelOrNew(int index) {
  Engine::AudioSource* source = Channel(index);
  return source ? source : CreateAudioSource(index);
}

void SoundManager::WaitForComplete(const std::shared_ptr<Engine::AudioClip>& clip,
                                   std::function<void()> onComplete) {
  if (!onComplete) return;
  float length = clip ? clip->length() : 0.0f;
  // A clip of no length completes inside the Play call itself, before it returns.
  if (length <= 0) {
    onComplete();
    return;
  }
  StartRoutine(CompleteAfter(length, std::move(onComplete)));
}

// Runs on the manager: it ends with it, so the completion never outlives the manager.
Engine::Routine SoundManager::CompleteAfter(float seconds, std::function<void()> onComplete) {
  // The parameters are taken by value, so the routine itself holds the callback while it waits.
  co_await Engine::WaitForSeconds(seconds);
  onComplete();
}

Engine::Routine SoundManager::FadeRoutine(int sourceIdx, float duration, float volume,
                                          std::function<void()> onComplete) {
  // Held as a Ref because the source may be destroyed between frames; the check after each wait
  // relies on it.
  Engine::Ref<Engine::AudioSource> source = Channel(sourceIdx);
  if (!source) co_return;
  float start = source->volume();
  float t = 0;
  do {
    // A duration of 0 reaches the target at once (and never divides 0 by 0).
    t = duration > 0 ? t + Engine::Time::deltaTime() / duration : 2.0f;
    source->SetVolume(Engine::Mathf::Lerp(start, volume, t));
    // Waiting before the loop test puts the completion one frame after the volume reaches its
    // target, even for a duration of 0.
    co_await Engine::NextFrame();
    if (!source) co_return;
  } while (t <= 1);
  source->SetVolume(volume);
  if (onComplete) onComplete();
}
