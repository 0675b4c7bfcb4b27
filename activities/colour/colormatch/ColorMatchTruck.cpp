/*
 * Moves a truck over the road graph one node at a time. Initialize must come first; StartDrag then
 * opens a gesture, Drag steps through it, and EndDrag or Arrive closes it. A cleared canDrag_
 * doubles as the mark of arrival.
 */
#include "activities/colour/colormatch/ColorMatchTruck.h"

namespace ColorMatch {

void TruckRoad::Initialize(Node* start, const Engine::Rect& mapRect) {
  startNode_ = start;
  currentNode_ = start;
  nextNode_ = nullptr;
  rect_ = mapRect;
  pointerLineInfo_.clear();
  isDragging_ = false;
  canDrag_ = true;
}

bool TruckRoad::StartDrag() {
  if (!canDrag_ || !currentNode_) return false;
  isDragging_ = true;
  return true;
}

Node* TruckRoad::Drag(Engine::Vector3 screen, int screenWidth, int screenHeight) {
  if (!isDragging_ || !currentNode_) return nullptr;
  Engine::Vector3 p = ChangePos(screen, screenWidth, screenHeight, rect_);
  // The point joins the trace before the step is tried, so the trace also holds points that moved
  // nothing.
  pointerLineInfo_.push_back({p.x, p.y});
  Node* next = DragStep(*currentNode_, {p.x, p.y});
  if (!next) return nullptr;
  currentNode_ = next;
  nextNode_ = next;
  return next;
}

bool TruckRoad::EndDrag() {
  if (!isDragging_) return false;
  isDragging_ = false;
  return true;
}

void TruckRoad::Arrive() {
  isDragging_ = false;
  canDrag_ = false;
}

void TruckRoad::BeginReturn() {
  pointerLineInfo_.clear();
  canDrag_ = false;
}

void TruckRoad::FinishReturn() {
  currentNode_ = startNode_;
  canDrag_ = true;
}

void TruckRoad::ReturnAtOnce() { currentNode_ = startNode_; }

bool TruckRoad::ReturnsWhenOtherStarts(const TruckRoad& dragged) const {
  if (&dragged == this || !canDrag_ || !currentNode_ || !dragged.currentNode_) return false;
  // Colours are compared, not nodes: a truck still on its start matches one starting from another
  // start of that colour, and stays put.
  return !SameColor(currentNode_->color, dragged.currentNode_->color);
}

}  // namespace ColorMatch
