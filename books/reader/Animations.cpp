/*
 * Gives the page animations their effects, through the hooks that the base player calls. The
 * simple ones blend between two values in UpdateAnimation; the animator, particle and sound ones
 * start something in OnStart and then let it run. The group, random player and sequence drive
 * other animations, which keep their own timers, and stop those still running or paused in OnStop,
 * so ending the parent ends them too. The spin on tap stands apart, with its own playing flag and
 * update step.
 */
#include "books/reader/Animations.h"

#include <algorithm>
#include <cmath>

#include "books/reader/BookSoundManager.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace VeskBook2::Animation {

namespace {

// Shared by the types whose SetLength refuses a value; a particle system's or a sequence's length,
// for one, is worked out from what it plays.
void NotSupportedLength() {
  throw Engine::NotSupportedException("The length of this animation cannot be set.");
}

}  // namespace

// ---- animator ---------------------------------------------------------------------------------

void AnimationAnimator::SetLength(float) { NotSupportedLength(); }

void AnimationAnimator::OnStart() {
  auto* animator = GetComponent<Engine::Animator>();
  if (!animator) return;
  if (triggerMethod == TriggerMethodType::ChangeState)
    animator->Play(animationName, stateLayer, 0);
  else
    animator->SetTrigger(animationName);
}

// ---- colour, position, rotation, scale --------------------------------------------------------

void AnimationColor::UpdateAnimation(float value) {
  // The colour is held between its two ends, but position, rotation and scale below are not: a
  // curve value of 1.2 carries a move from 0 to 10 on to 12.
  if (auto* graphic = GetComponent<Engine::Graphic>())
    graphic->SetColor(colorFrom + (colorTo - colorFrom) * std::clamp(value, 0.0f, 1.0f));
}

void AnimationPosition::UpdateAnimation(float value) {
  auto position = positionFrom + (positionTo - positionFrom) * value;
  if (worldPosition)
    transform()->SetPosition(position);
  else
    transform()->SetLocalPosition(position);
}

void AnimationRotation::UpdateAnimation(float value) {
  // The angles are blended as plain numbers before the quaternion is made, so 0 to 360 is a full
  // turn and not a standstill.
  transform()->SetLocalRotation(Engine::Quaternion::Euler(rotateFrom + (rotateTo - rotateFrom) * value));
}

void AnimationScale::UpdateAnimation(float value) {
  transform()->SetLocalScale(scaleFrom + (scaleTo - scaleFrom) * value);
}

// ---- enabler, group ---------------------------------------------------------------------------

void AnimationEnabler::Apply(bool on) {
  for (auto& object : objects)
    if (object) object->SetActive(on);
  for (auto& component : components)
    if (component) component->SetEnabled(on);
}

void AnimationGroup::OnStart() {
  for (auto& child : children)
    if (child) child->Play();
}

void AnimationGroup::OnPaused() {
  for (auto& child : children)
    if (child && child->IsPlaying() && !child->IsPaused()) child->Pause();
}

// Play lets a paused child carry on from where it was; a child that had already ended starts
// again.
void AnimationGroup::OnResumed() { OnStart(); }

void AnimationGroup::OnStop() {
  for (auto& child : children)
    if (child && (child->IsPlaying() || child->IsPaused())) child->Stop();
}

// ---- particles --------------------------------------------------------------------------------

void AnimationParticles::Awake() {
  particleSystem_ = GetComponent<Engine::ParticleSystem>();
  // Switched off so that the particles wait for this animation's Play; a system already running by
  // now is stopped.
  if (auto* particles = particleSystem_.Get(); particles && particles->main.playOnAwake) {
    particles->main.playOnAwake = false;
    if (particles->isPlaying()) particles->Stop();
  }
}

float AnimationParticles::Length() const { return particleSystem_ ? particleSystem_->main.duration : 0; }

void AnimationParticles::SetLength(float) { NotSupportedLength(); }

void AnimationParticles::OnStart() {
  if (particleSystem_) particleSystem_->Play();
}

void AnimationParticles::OnPaused() {
  if (particleSystem_) particleSystem_->Pause();
}

void AnimationParticles::OnStop() {
  if (particleSystem_) particleSystem_->Stop();
}

void AnimationParticles::OnAnimationRepeat() {
  // A system that does not loop ends the animation at the first repeat, even in a repeating style.
  if (!particleSystem_ || !particleSystem_->main.loop) Stop();
}

// ---- random player ----------------------------------------------------------------------------

float AnimationRandomPlay::NextInterval() const {
  return Engine::Random::Range(intervalMinimum, intervalMaximum);
}

void AnimationRandomPlay::OnStart() {
  // Measured on this animation's own timer, so the first pick comes one interval after the start,
  // not at once.
  nextPlayTime_ = NextInterval();
  isWaitingForAnimationFinish_ = false;
}

bool AnimationRandomPlay::AnyPlaying() const {
  bool playing = false;
  // Walks the whole list even after a playing one is found, so that each null entry is logged.
  for (std::size_t i = 0; i < animations.size(); ++i) {
    if (!animations[i]) {
      Debug::LogError(Engine::Format("animations {0} is null.", static_cast<int>(i)));
      continue;
    }
    playing = playing || animations[i]->IsPlaying();
  }
  return playing;
}

void AnimationRandomPlay::PlayPick() {
  int n = static_cast<int>(animations.size());
  auto play = [this](int index) {
    if (animations[index])
      animations[index]->Play();
    else
      Debug::LogError(Engine::Format("animations {0} is null.", index));
  };
  if (n == 0) return;
  // A single animation must skip the choice below: once it had been played, the random pick would
  // draw from an empty range.
  if (n == 1) return play(0);
  switch (selectionMethod) {
    case SelectionMethod::Random: {
      int pick;
      if (lastPlayedIndex_ < 0) {
        pick = Engine::Random::Range(0, n);
      } else {
        // Never the same animation twice in a row.
        pick = Engine::Random::Range(0, n - 1);
        // The draw covers one index fewer, and those from the last one up move along by one. With
        // n = 3 and last = 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
        if (pick >= lastPlayedIndex_) ++pick;
      }
      lastPlayedIndex_ = pick;
      return play(pick);
    }
    case SelectionMethod::Sequence:
      // Goes round the list: with n = 3, index 2 is followed by 0. Neither OnStart nor OnStop
      // resets the index, so a restarted player carries on from there.
      lastPlayedIndex_ = (lastPlayedIndex_ + 1) % n;
      return play(lastPlayedIndex_);
    case SelectionMethod::All:
      for (int i = 0; i < n; ++i) play(i);
      return;
  }
}

void AnimationRandomPlay::UpdateAnimation(float) {
  float t = Time();
  if (isWaitingForAnimationFinish_) {
    // While waiting, the next interval is counted from the moment the picked animations are found
    // to have ended.
    if (AnyPlaying()) return;
    isWaitingForAnimationFinish_ = false;
    nextPlayTime_ = t + NextInterval();
  }
  if (t >= nextPlayTime_) {
    PlayPick();
    // Without waiting, the interval is added to the due time and not to the current time, so late
    // frames do not add up: due at 2.0 and played at 2.03, an interval of 3 gives 5.0.
    if (waitForAnimationFinish)
      isWaitingForAnimationFinish_ = true;
    else
      nextPlayTime_ += NextInterval();
  }
}

void AnimationRandomPlay::OnStop() {
  isWaitingForAnimationFinish_ = false;
  for (std::size_t i = 0; i < animations.size(); ++i) {
    if (!animations[i]) {
      Debug::LogError(Engine::Format("animations {0} is null.", static_cast<int>(i)));
      continue;
    }
    if (animations[i]->IsPlaying() || animations[i]->IsPaused()) animations[i]->Stop();
  }
}

// ---- sequence ---------------------------------------------------------------------------------

float AnimationSequence::Length() const {
  float sum = 0;
  for (auto& animation : animations)
    if (animation) sum += animation->Length();
  return sum;
}

void AnimationSequence::SetLength(float) { NotSupportedLength(); }

void AnimationSequence::OnStart() {
  // currentIndex_ is the next entry to play, so the one playing is just before it. If the first
  // entry is null it stays 0, and UpdateAnimation steps over that entry.
  currentIndex_ = 0;
  if (!animations.empty() && animations[0]) {
    animations[0]->Play();
    currentIndex_ = 1;
  }
}

void AnimationSequence::UpdateAnimation(float) {
  // SetTime and StopAndReset also come here through ApplyPose; without this check they would start
  // children of a stopped sequence.
  if (!IsPlaying()) return;
  auto* last = currentIndex_ > 0 ? animations[currentIndex_ - 1].Get() : nullptr;
  if (last && last->IsPlaying()) return;
  // At most one entry is started per call, and a null one uses up its call. Past the end the
  // sequence stops itself, which for an empty list happens within Play.
  if (currentIndex_ < static_cast<int>(animations.size())) {
    if (auto* next = animations[currentIndex_].Get()) next->Play();
    ++currentIndex_;
    return;
  }
  Stop();
}

void AnimationSequence::OnStop() {
  for (auto& animation : animations)
    if (animation && (animation->IsPlaying() || animation->IsPaused())) animation->Stop();
}

// ---- sound ------------------------------------------------------------------------------------

void AnimationSound::Load() {
  loadedAudioClip_ = audioClip.Load();
  if (!loadedAudioClip_)
    Debug::LogError(Engine::Format("Failed to load animation sound audio clip: {0}", audioClip.AssetPath()));
}

Engine::Routine AnimationSound::LoadAsync(bool) {
  auto request = audioClip.LoadAsync();
  if (!request) {
    Debug::LogError(Engine::Format("Failed to load animation sound audio clip: {0}", audioClip.AssetPath()));
    co_return;
  }
  co_await request;
  // An aborted load ends quietly: no error is logged and the clip held before stays.
  if (request->IsAborted()) co_return;
  loadedAudioClip_ = request->AssetAs<Engine::AudioClip>();
  if (!loadedAudioClip_)
    Debug::LogError(Engine::Format("Failed to load animation sound audio clip: {0}", audioClip.AssetPath()));
}

void AnimationSound::Unload() {
  loadedAudioClip_ = nullptr;
  audioClip.Unload();
}

void AnimationSound::OnStart() {
  if (loadedAudioClip_) soundId_ = BookSoundManager::PlayClip(loadedAudioClip_, 0.5f);
}

void AnimationSound::OnStop() {
  // A negative id means there is no sound to stop. Resetting it afterwards keeps a later stop from
  // reaching for the old id.
  if (soundId_ >= 0) BookSoundManager::StopSound(soundId_);
  soundId_ = -1;
}

// ---- spin on tap ------------------------------------------------------------------------------

void AnimationRotateOnClick::Click() {
  isPlaying_ = true;
  float sign = currentRotation_ < 0 ? -1.0f : 1.0f;
  // Taps add up to the limit: at speed 100 with 50 per click and a limit of 120, the result is
  // 120. Only the size matters here, since Advance takes the direction from rotationPerClick.
  currentRotation_ = sign * std::clamp(std::fabs(currentRotation_) + std::fabs(rotationPerClick), 0.0f,
                                       maxRotationPerSecond);
}

void AnimationRotateOnClick::Update() {
  if (isPlaying_) Advance(Engine::Time::deltaTime());
}

void AnimationRotateOnClick::Advance(float deltaTime) {
  if (!isPlaying_) return;
  float s = rotationPerClick < 0 ? -1.0f : 1.0f;
  float speed =
      std::clamp(std::fabs(currentRotation_) - falloffSpeed * deltaTime, 0.0f, maxRotationPerSecond);
  int k = static_cast<int>(axis);
  auto euler = transform()->localEulerAngles();
  // Above the threshold the object spins freely and slows down; at or below it, it turns on at a
  // steady returnThreshold until it reaches its resting angle.
  if (speed > returnThreshold) {
    currentRotation_ = s * speed;
    euler[k] += currentRotation_ * deltaTime;
    transform()->SetLocalEulerAngles(euler);
    return;
  }
  float a = euler[k];
  if (Engine::Mathf::Approximately(a, returnTargetRotation)) return;
  currentRotation_ = returnThreshold;
  float step = returnThreshold * deltaTime;
  a += step * s;
  float b = Engine::Mathf::Repeat(a, 360.0f);
  // One step of tolerance catches the target as it is passed: with target 0 and a step of 9, 355
  // becomes 364, wraps to 4 and snaps to 0. The wrapped angle runs from 0 to 360, so the target
  // has to lie in that range.
  if (std::fabs(b - returnTargetRotation) <= step) {
    currentRotation_ = 0;
    isPlaying_ = false;
    b = returnTargetRotation;
  }
  // Only the spin axis is carried over; the other two take a fresh vector's values, not the angles
  // read above.
  Engine::Vector3 home;
  home[k] = b;
  transform()->SetLocalEulerAngles(home);
}

}  // namespace VeskBook2::Animation
