#pragma once
// A truck's place on the road graph: its start, current and next node, the drag trace in map
// units, whether it is being dragged and whether it can be (its touch image's hit-testing). The
// scene's truck drives its picture, sounds and effects from these steps.
#include <vector>

#include "activities/colour/colormatch/ColorMatchGraph.h"

namespace ColorMatch {

class TruckRoad {
 public:
  void Initialize(Node* start, const Engine::Rect& mapRect);

  Node* startNode() const { return startNode_; }
  Node* currentNode() const { return currentNode_; }
  Node* nextNode() const { return nextNode_; }
  const std::vector<Engine::Vector2>& pointerLineInfo() const { return pointerLineInfo_; }

  bool IsDragging() const { return isDragging_; }
  bool CanDrag() const { return canDrag_; }
  bool IsArrived() const { return !canDrag_; }

  // Starts a drag when the truck can be dragged; false otherwise.
  bool StartDrag();
  // One drag event at a screen point: the trace grows and the truck steps at most one node towards
  // it. Returns the node stepped onto, or null (not dragging, or no neighbour nearer the finger).
  Node* Drag(Engine::Vector3 screen, int screenWidth, int screenHeight);
  // Drag end or pointer exit: true when a drag was under way.
  bool EndDrag();
  // An arrival: the drag ends and the truck cannot be dragged until it returns to start.
  void Arrive();

  // Returning to start while shown: the trace is cleared and dragging blocked now; FinishReturn
  // (at the end of the frame) puts it on its start node and unblocks it.
  void BeginReturn();
  void FinishReturn();
  // Returning while hidden: at once, leaving the blocking as it is.
  void ReturnAtOnce();

  // Whether this truck goes back to start when `dragged` starts a drag: it stands on a node of
  // another colour and can be dragged.
  bool ReturnsWhenOtherStarts(const TruckRoad& dragged) const;

 private:
  Node* startNode_ = nullptr;
  Node* currentNode_ = nullptr;
  Node* nextNode_ = nullptr;
  Engine::Rect rect_;
  std::vector<Engine::Vector2> pointerLineInfo_;
  bool isDragging_ = false;
  bool canDrag_ = true;
};

}  // namespace ColorMatch
