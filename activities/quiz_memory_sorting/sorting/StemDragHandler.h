#pragma once
// Drag of a 3D object with a collider: a press on it (the nearest collider under the pointer on the
// "Touch" and "Uppermost" layers) starts a drag when it is draggable, keeping the object at the
// screen depth of its grip point and lifting it to "Uppermost"; it follows each pointer move; the
// release puts it back on "Touch" and, when anybody listens, names the object under the pointer
// outside both layers. `isDragging` stays set after the release: the owner ends the drag. The
// owner's own press and release steps run after the handler's.
#include <functional>

#include "activities/common/drag3d/StaticEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace ZentriStemCommon {

class DragHandler : public Engine::MonoBehaviour {
 public:
  enum class eLayer { Touch = 0, Uppermost = 1 };

  bool workingWithLayer = true;
  bool isDragging = false;
  Engine::Vector3 offset;
  float zCoord = 0;
  int uppermostLayer = -1;
  int touchLayer = -1;
  Engine::Vector3 additionalOffset;

  static inline ZentriExerciseNumbers::StaticEvent<DragHandler*> OnPress;
  static inline ZentriExerciseNumbers::StaticEvent<DragHandler*, Engine::Transform*> OnRelease;

  // The owner's steps, after the handler's own.
  std::function<void()> onPointerDown;
  std::function<void()> onPointerUp;

  bool Draggable() const { return draggable_; }
  void SetDraggable(bool draggable) { draggable_ = draggable; }
  Engine::Vector3 OriginPosition() const { return originPosition_; }

  // The first collider under the pointer on "Touch" and "Uppermost", or on every other layer.
  Engine::Transform* RayCast(bool exceptTouchLayer) const;
  Engine::Vector3 GetMouseAsWorldPoint() const;
  // "Touch", "Uppermost", or layer 0 for any other value; the object and all below it.
  void SetLayer(eLayer layer);
  void GoBackToOriginPosition();
  void MoveTo(Engine::Vector3 position);

  void OnPointerDownStep();
  void OnDragStep();
  void OnPointerUpStep();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool draggable_ = false;
  bool pressed_ = false;
  Engine::Vector3 originPosition_;
  Engine::Vector2 lastPointer_;
};

}  // namespace ZentriStemCommon
