#pragma once
// Press and drag of a 3D object with one finger. Each frame, by the primary pointer: a press casts
// a ray from the main camera against the "Touch" and "Uppermost" layers, and the handler whose own
// collider is nearest is pressed (OnPress fires; a draggable one starts following the finger in
// the plane facing the screen at its depth at the press, lifted to "Uppermost"); a release of the
// pressed handler puts it back on "Touch" and, when anybody listens, fires OnRelease with the
// nearest object under the pointer outside both layers (none: a drop on nothing). Every handler of
// the scene shares the two events and the frame's ray.
#include "activities/common/drag3d/StaticEvent.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbers {

class CharacterReferenceFinder;

VESK_ENUM(eLayer, int, Touch = 0, Uppermost = 1)

class DragHandler : public Engine::MonoBehaviour {
 public:
  using eLayer = ZentriExerciseNumbers::eLayer;

  bool workingWithLayer = true;
  bool isDragging = false;
  Engine::Vector3 offset;
  float zCoord = 0;
  int uppermostLayer = -1;
  int touchLayer = -1;
  bool isPress = false;

  static inline StaticEvent<DragHandler*> OnPress;
  static inline StaticEvent<DragHandler*, Engine::Transform*> OnRelease;

  // The layers "Touch" and "Uppermost", named on free layers when the project has not named them.
  static void EnsureLayers();
  static int TouchAndUppermostMask();

  CharacterReferenceFinder* CharacterRef() const { return characterRef_.Get(); }
  bool Draggable() const { return draggable_; }
  void SetDraggable(bool draggable) { draggable_ = draggable; }
  Engine::Vector3 OriginPosition() const { return originPosition_; }
  void SetOriginPosition(Engine::Vector3 position) { originPosition_ = position; }

  // The object and its child colliders and renderers to "Touch", "Uppermost", or layer 0 for any other value.
  void SetLayer(int layer);
  void SetLayer(eLayer layer) { SetLayer(static_cast<int>(layer)); }
  void GoBackToOriginPosition();
  void MoveTo(Engine::Vector3 position);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void PressStep();
  void DragStep();
  void ReleaseStep();
  Engine::Vector3 PointerWorldPoint() const;

  Engine::Ref<CharacterReferenceFinder> characterRef_;
  bool draggable_ = false;
  Engine::Vector3 originPosition_;
};

}  // namespace ZentriExerciseNumbers
