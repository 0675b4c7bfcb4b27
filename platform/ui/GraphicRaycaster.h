#pragma once
// The UI's raycaster: on a canvas, it finds every raycast-target graphic under the pointer,
// topmost (last drawn) first. Graphics of a nested canvas belong to that canvas's raycaster.
#include <memory>
#include <vector>

#include "platform/input/EventSystem.h"

namespace Engine {

class Canvas;
class Graphic;

// What it finds under the canvas (the objects and graphics it walks, the pointer's ray in each
// object's space and each rectangle) is kept between raycasts; changes of the tree, of activity,
// of components and of placement drop what they touch. The graphics' own tests, canvas groups
// and raycast filters are asked at each raycast.
class GraphicRaycaster : public BaseRaycaster {
 public:
  GraphicRaycaster();
  // A copy starts with nothing kept.
  GraphicRaycaster(const GraphicRaycaster& other);
  ~GraphicRaycaster() override;

  enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };
  bool ignoreReversedGraphics = true;
  BlockingObjects blockingObjects = BlockingObjects::None;

  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

  // The hits at a screen point, topmost first (without an event system).
  std::vector<RaycastResult> RaycastAt(Vector2 screenPoint);

 private:
  Canvas* OwnCanvas() const;
  struct Kept;
  std::unique_ptr<Kept> kept_;
};

}  // namespace Engine
