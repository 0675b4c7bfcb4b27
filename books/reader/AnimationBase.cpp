/*
 * Turns elapsed time into an eased pose: Update feeds the frame time to Advance, which moves the
 * timer, and ApplyPose sends the timer through NormalizedTime and the curve to the subclass's
 * UpdateAnimation. The timer is not wrapped at the length; the style decides how it is read. Stop
 * clears the timer and the delay but leaves the last pose standing, while Pause keeps both so that
 * Play can go on from there.
 */
#include "books/reader/AnimationBase.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"

namespace VeskBook2::Animation {

namespace {

// Triangle wave from 0 up to h and back over 2h: with h = 1, t = 0.5 and t = 1.5 both give 0.5.
float PingPong(float t, float h) {
  if (h <= 0) return 0;
  float repeat = std::fmod(t, 2 * h);
  if (repeat < 0) repeat += 2 * h;
  return h - std::fabs(repeat - h);
}

}  // namespace

void AnimationBase::Play() {
  if (isPlaying_) return;
  isPlaying_ = true;
  if (isPaused_) {
    isPaused_ = false;
    OnResumed();
  } else {
    OnStart();
  }
  ApplyPose();
}

void AnimationBase::Pause() {
  if (!isPlaying_ || isPaused_) return;
  isPlaying_ = false;
  isPaused_ = true;
  OnPaused();
}

void AnimationBase::Stop() {
  if (!isPlaying_ && !isPaused_) return;
  timer_ = 0;
  delayTimer_ = 0;
  isPlaying_ = false;
  isPaused_ = false;
  OnStop();
}

void AnimationBase::StopAndReset() {
  Stop();
  ApplyPose();
}

void AnimationBase::SetTime(float time) {
  timer_ = time;
  ApplyPose();
}

float AnimationBase::NormalizedTime() const {
  float length = Length();
  if (length <= 0) return 0;
  switch (style) {
    case TweenStyle::PingPong:
    case TweenStyle::PingPongRepeat:
      return PingPong(timer_, length / 2) / (length / 2);
    case TweenStyle::Loop:
      return std::fmod(timer_, length) / length;
    case TweenStyle::Once:
      break;
  }
  return std::min(timer_, length) / length;
}

void AnimationBase::SetNormalizedTime(float value) {
  timer_ = std::clamp(value, 0.0f, 1.0f) * Length();
  ApplyPose();
}

void AnimationBase::ApplyPose() { UpdateAnimation(animationCurve.Evaluate(NormalizedTime())); }

void AnimationBase::OnAnimationFinished() { RunOnFinished(); }

void AnimationBase::RunOnFinished() {
  // Runs over a copy, so a listener may change onFinished without upsetting the loop.
  auto listeners = onFinished;
  for (auto& listener : listeners)
    if (listener) listener();
}

void AnimationBase::Update() {
  if (isPlaying_) Advance(Engine::Time::deltaTime());
}

void AnimationBase::Advance(float deltaTime) {
  if (!isPlaying_) return;
  if (delayTimer_ < delay) {
    delayTimer_ += deltaTime;
    if (delayTimer_ < delay) return;
  }
  timer_ += deltaTime;
  float length = Length();
  if (style == TweenStyle::Loop || style == TweenStyle::PingPongRepeat) {
    // A length of 0 repeats at every update (no division by zero).
    int n = length > 0 ? static_cast<int>(std::floor(timer_ / length)) : iteration_ + 1;
    if (n != iteration_) {
      iteration_ = n;
      OnAnimationRepeat();
    }
  } else if (timer_ >= length) {
    OnAnimationFinished();
    // The end pose is set while the timer still stands at or past the length. Stop then puts the
    // timer at 0, and the isPlaying_ check below keeps the start pose from replacing it.
    ApplyPose();
    if (isPlaying_ || isPaused_) Stop();
  }
  if (isPlaying_) ApplyPose();
}

}  // namespace VeskBook2::Animation
