#pragma once
// The draggable ball of the five balls game. A tap is taken while OnClickStep is set; a drag while
// isDragging is set, which lifts the ball onto "Uppermost" and follows the pointer at the ball's
// depth. A drop on any collider outside "Touch" and "Uppermost" succeeds (OnActionEnd runs); a miss
// plays the wrong sound and sends the ball back to its start. Every drag is traced.
#include <functional>
#include <string>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "records/detail/CountDataCollection.h"

class FiveBalls_Controller : public Engine::MonoBehaviour {
 public:
  std::function<void()> OnActionEnd;
  bool OnClickStep = false;
  bool isDragging = false;
  bool isMouseDown = false;
  Engine::Vector3 offset;
  float zCoord = 0;
  int uppermostLayer = 0, touchLayer = 0;
  Engine::Ref<Engine::Transform> startPoint;
  Engine::Ref<Engine::GameObject> shadow;
  std::string wrongAnswerSoundPath;
  std::string soundFolder = "Sounds_zentri_counting";
  Engine::Ref<::CountDataCollection> countDataCollection;

  void SetWrongAnswerSoundPath(const std::string& path, Engine::Rect canvasRect);
  void Step_Click(std::function<void()> action, bool click);
  void Step_Drag(std::function<void()> action);
  void ScaleAnimation();
  void ScaleAnimationEnd();
  static void ScaleTween(Engine::GameObject* object, float amount, float time);
  void SetPosition(Engine::Transform* point);
  // The first hit of a ray from the main camera through the pointer: on "Touch" and "Uppermost",
  // or with `exceptTouchLayers` on every other layer.
  Engine::Transform* RayCast(bool exceptTouchLayers) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPointerDown();
  void OnDrag();
  void OnEndDrag();
  Engine::Routine ScaleAni();
  Engine::RoutineHandle pulse_;
};
