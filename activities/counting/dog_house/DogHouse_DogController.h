#pragma once
// The dog of the dog house: tap-only until it is made draggable (a press and release within 0.5 s
// is a tap), draggable with its shadow switched while held, and in its finish pose it can no
// longer be picked.
#include <array>
#include <functional>

#include "platform/anim/Animator.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Lessons {
class LessonCharacterLoader;
}  // namespace Lessons
namespace ZentriExerciseNumbers {
class DragHandler;
}

namespace DogHouseCounting {

class DogHouse_DogController : public Engine::MonoBehaviour {
 public:
  std::array<Engine::Vector3, 2> dogRotationList;
  Engine::Ref<Engine::Transform> shadowPlane;
  std::array<Engine::Vector3, 2> shadowPlanePositionList, shadowPlaneRotationList, shadowPlaneScaleList;
  Engine::Ref<Engine::Animator> animator;
  std::function<void()> onClick;
  Engine::Ref<Lessons::LessonCharacterLoader> characterLoader;
  Engine::Ref<ZentriExerciseNumbers::DragHandler> dragHandler;
  float pressTime = 0;

  bool Draggable() const;
  void SetDraggable(bool draggable);
  void SetIsDrag(bool drag);
  Engine::Animator* DogAnimator() const { return animator.Get(); }
  void SetOnClick(std::function<void()> action) { onClick = std::move(action); }
  void ResetPosition();
  void FinishPosition();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPress(ZentriExerciseNumbers::DragHandler* handler);
  void OnRelease(ZentriExerciseNumbers::DragHandler* handler);
  void OnLoaded();
  Engine::Transform* Model() const;
  int pressToken_ = 0, releaseToken_ = 0;
};

}  // namespace DogHouseCounting
