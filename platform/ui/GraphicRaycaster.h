#pragma once
// The UI's raycaster: on a canvas, it finds every raycast-target graphic under the pointer,
// topmost (last drawn) first. Graphics of a nested canvas belong to that canvas's raycaster.
#include <vector>

#include "platform/input/EventSystem.h"

namespace Engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
 public:
  enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };
  bool ignoreReversedGraphics = true;
  BlockingObjects blockingObjects = BlockingObjects::None;

  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

  // The hits at a screen point, topmost first (without an event system).
  std::vector<RaycastResult> RaycastAt(Vector2 screenPoint);
};

}  // namespace Engine
