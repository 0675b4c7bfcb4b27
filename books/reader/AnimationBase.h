#pragma once
// Page animations: a time-driven player with a length, a start delay, an easing curve and four
// playing styles, which hands its subclass the eased progress once a frame. Subclasses are in
// Animations.h.
//
// Update step while playing: the delay is waited first (the frame that ends it counts in full);
// `Loop` and `PingPongRepeat` give a repeat notice each time a whole length passes (at every
// update when the length is 0); `Once` and `PingPong` finish at their length and keep their end
// pose.
#include <functional>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Animation {

enum class TweenStyle { Once = 0, Loop = 1, PingPong = 2, PingPongRepeat = 3 };

class AnimationBase : public Engine::MonoBehaviour {
 public:
  bool playOnStart = false;
  TweenStyle style = TweenStyle::Once;
  Engine::AnimationCurve animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float delay = 0;
  std::vector<std::function<void()>> onFinished;

  void Play();
  void Pause();
  void Stop();
  void StopAndReset();

  virtual bool CanSetLength() const { return true; }
  virtual float Length() const { return length_; }
  virtual void SetLength(float length) { length_ = length; }
  bool IsPlaying() const { return isPlaying_; }
  bool IsPaused() const { return isPaused_; }
  int Iteration() const { return iteration_; }
  float Time() const { return timer_; }
  void SetTime(float time);
  float NormalizedTime() const;
  void SetNormalizedTime(float value);

  // Runs the update step for `deltaTime` (the frame update calls it with the frame time).
  void Advance(float deltaTime);

 protected:
  virtual void OnStart() {}
  virtual void OnPaused() {}
  virtual void OnResumed() {}
  virtual void OnStop() {}
  virtual void OnAnimationFinished();
  virtual void OnAnimationRepeat() {}
  virtual void UpdateAnimation(float value) = 0;
  void Update() override;
  void ApplyPose();
  void RunOnFinished();

 private:
  float length_ = 1;
  bool isPlaying_ = false;
  bool isPaused_ = false;
  int iteration_ = 0;
  float timer_ = 0;
  float delayTimer_ = 0;
};

}  // namespace VeskBook2::Animation
