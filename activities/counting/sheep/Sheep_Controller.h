#pragma once
// One sheep of the queue: it walks to a place (|Δx| × 0.8 s), idles and pulses while it is the sheep
// to drag, takes the first tap when `isClick`, and on a release over the fence hops onto its fence
// place and switches off for good; over nothing it goes back to the start point.
#include <array>
#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/scene/GameObject.h"
#include "records/detail/CountDataCollection.h"

namespace ZentriExerciseNumbers {
class CharacterReferenceFinder;
class CharacterTouchable;
class DragHandler;
}  // namespace ZentriExerciseNumbers

namespace SheepCounting {

class Sheep_Controller : public Engine::MonoBehaviour {
 public:
  using Action = std::function<void()>;

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<ZentriExerciseNumbers::CharacterTouchable> characterTouchable;
  Engine::Ref<ZentriExerciseNumbers::CharacterReferenceFinder> characterFinder;
  Engine::Ref<Engine::Transform> start_point, fence_point, shadowTransform;
  int sheepIndex = 0;
  Engine::Ref<Engine::GameObject> shadowObj;
  Action OnInitializeEnd;
  Action ActionEnd;
  bool isClick = false;
  std::array<std::string, 4> sheepSoundPath;
  Engine::Ref<::CountDataCollection> countDataCollection;
  std::string soundBundle = "Sounds_zentri_counting";

  Engine::Animator* SheepAnimator() const { return animator.Get(); }
  void SetPoint(int index, Engine::Transform* start, Engine::Transform* fence, Engine::Transform* shadow,
                std::array<std::string, 4> sounds, Engine::Rect canvasRect);
  void SetPosition(Engine::Transform* target);
  void AppearSheep(Engine::Transform* target);
  void SetCollider(bool on);
  void IdleOnOff(bool on);
  void SetOnPressAction(bool on);
  void SetOnReleaseAction(bool on);
  void SetDraggable(bool on);
  void DeleteScaling();
  void ScaleAnimation();
  void ScaleAnimationEnd();
  bool walking() const { return walking_; }
  bool landed() const { return landed_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnInitialized();
  void OnPress(ZentriExerciseNumbers::DragHandler* handler);
  void OnRelease(ZentriExerciseNumbers::DragHandler* handler, Engine::Transform* target);
  void Landing();
  void SwitchOff();
  Engine::Routine Pulse();
  Engine::Routine Idle();
  ZentriExerciseNumbers::DragHandler* Handler() const;

  int pressToken_ = 0, releaseToken_ = 0;
  Engine::RoutineHandle pulse_, idle_;
  Engine::Tween walk_;
  bool walking_ = false;
  bool landed_ = false;
};

}  // namespace SheepCounting
