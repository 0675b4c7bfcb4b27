#pragma once
// Scene components that tween their own object's local position, rotation, scale or path between
// two configured values: a start delay, repeats, back-and-forth play and an end notification.
// Enabling starts the play routine; disabling ends it and stops the running tween where it is.
#include <vector>

#include "platform/anim/Easing.h"
#include "platform/anim/Tween.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Signal.h"

namespace TweenAnimation {

VESK_ENUM(PlayType, int, Once = 0, Loop = 1, PingPong = 2)

class TweenAnimation : public Engine::MonoBehaviour {
 public:
  Engine::Vector3 from;
  Engine::Vector3 to;
  PlayType playType = PlayType::Once;
  // Repeats for Loop and PingPong; 0 plays without end.
  int loopCount = 0;
  Engine::Ease ease = Engine::Ease::Linear;
  float duration = 0.5f;
  float loopDelay = 0;
  float startDelay = 0;
  // Invoked once when all runs are done.
  Engine::Signal<> OnCompleteEvent;
  Engine::Tween tweener;

  // Gives the running tween `ease`.
  void SetEase();

 protected:
  TweenAnimation() = default;
  TweenAnimation(const TweenAnimation& other);
  // Start a run from `from` to `to`, and back.
  virtual void OnForward() {}
  virtual void OnReverse() {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Play();
  Engine::RoutineHandle routine_;
};

class PositionTween : public TweenAnimation {
 protected:
  void OnForward() override;
  void OnReverse() override;
};

class RotationTween : public TweenAnimation {
 protected:
  void OnForward() override;
  void OnReverse() override;
};

class ScaleTween : public TweenAnimation {
 protected:
  void OnForward() override;
  void OnReverse() override;
};

// Along `pathList` (straight segments); `from` and `to` are not used.
class PathTween : public TweenAnimation {
 public:
  std::vector<Engine::Vector3> pathList;

 protected:
  void OnForward() override;
  void OnReverse() override;
};

}  // namespace TweenAnimation
