#pragma once
// A drag source for block puzzles: dragging makes a copy that follows the finger; on release the
// owner judges the drop from a raycast, and a refused copy flies back to `initPosition`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

class UIDragRaycast : public Engine::MonoBehaviour,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
 public:
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
  std::vector<Engine::RaycastResult> raycastResults;
  Engine::Ref<Engine::GameObject> dragedItem;
  bool isDragging = true;
  bool isBeginDrag = false;
  float width = 0;
  float height = 0;
  Engine::Vector2 initPosition;
  std::string canvasName;
  std::shared_ptr<Engine::Sprite> sprite;
  std::function<void(const std::vector<Engine::RaycastResult>&, UIDragRaycast*)> RayActionFinish;

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  // The owner's verdict on the drop: accepted copies go at once, refused ones fly back first.
  void CheckResult(bool isBool);

 protected:
  void Start() override;
};
