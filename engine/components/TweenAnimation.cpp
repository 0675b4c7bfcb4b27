#include "engine/components/TweenAnimation.h"

#include <algorithm>

#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/Transform.h"

namespace TweenAnimation {

TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : Engine::MonoBehaviour(other),
      from(other.from),
      to(other.to),
      playType(other.playType),
      loopCount(other.loopCount),
      ease(other.ease),
      duration(other.duration),
      loopDelay(other.loopDelay),
      startDelay(other.startDelay) {}

void TweenAnimation::SetEase() {
  if (tweener.IsActive()) tweener.SetEase(ease);
}

void TweenAnimation::OnEnable() { routine_ = StartRoutine(Play()); }

void TweenAnimation::OnDisable() {
  StopRoutine(routine_);
  if (tweener.IsActive()) tweener.Kill(false);
  tweener = {};
}

Engine::Routine TweenAnimation::Play() {
  if (startDelay > 0) co_await Engine::WaitForSeconds(startDelay);
  bool repeats = playType == PlayType::Loop || playType == PlayType::PingPong;
  int counter = repeats ? loopCount : 0;
  do {
    OnForward();
    SetEase();
    co_await Engine::WaitForSeconds(duration);
    if (playType == PlayType::PingPong) {
      if (loopDelay > 0) co_await Engine::WaitForSeconds(loopDelay);
      OnReverse();
      SetEase();
      co_await Engine::WaitForSeconds(duration);
    }
    if (!repeats || loopCount != 0)
      counter -= 1;
    else
      counter = 1;
    if (repeats && loopDelay > 0) co_await Engine::WaitForSeconds(loopDelay);
  } while (counter > 0);
  OnCompleteEvent.Invoke();
}

void PositionTween::OnForward() {
  transform()->SetLocalPosition(from);
  tweener = Engine::TweenLocalMove(transform(), to, duration);
}

void PositionTween::OnReverse() {
  transform()->SetLocalPosition(to);
  tweener = Engine::TweenLocalMove(transform(), from, duration);
}

void RotationTween::OnForward() {
  transform()->SetLocalEulerAngles(from);
  tweener = Engine::TweenLocalRotate(transform(), to, duration);
}

void RotationTween::OnReverse() {
  transform()->SetLocalEulerAngles(to);
  tweener = Engine::TweenLocalRotate(transform(), from, duration);
}

void ScaleTween::OnForward() {
  transform()->SetLocalScale(from);
  tweener = Engine::TweenScale(transform(), to, duration);
}

void ScaleTween::OnReverse() {
  transform()->SetLocalScale(to);
  tweener = Engine::TweenScale(transform(), from, duration);
}

void PathTween::OnForward() {
  if (pathList.empty()) return;
  transform()->SetLocalPosition(pathList.front());
  tweener = Engine::TweenLocalPath(transform(), pathList, duration, Engine::PathType::Linear, 10);
}

void PathTween::OnReverse() {
  if (pathList.empty()) return;
  std::vector<Engine::Vector3> reversed(pathList.rbegin(), pathList.rend());
  transform()->SetLocalPosition(reversed.front());
  tweener = Engine::TweenLocalPath(transform(), reversed, duration, Engine::PathType::Linear, 10);
}

}  // namespace TweenAnimation
