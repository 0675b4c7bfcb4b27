/*
 * Draws a line that follows a moving position by stretching the newest piece and starting another
 * once it is long enough. MovePoint drives this through Stretch and AddPiece, with points_ holding
 * the current chain. SaveLastPoint marks a piece and DeleteToLastPoint cuts the chain back to it.
 * To finish a stroke, CleanList copies the chain to donePoints_ and CleanPoint empties points_;
 * ClearPoint later destroys the copied pieces.
 */
#include "activities/reading_writing/trace_parts/TraceLoadPointManager.h"

#include <cmath>

#include "platform/scene/Transform.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace TraceParts {

LinePiece StretchPiece(Engine::Vector2 from, Engine::Vector2 to, int w) {
  float d = Engine::Vector2::Distance(to, from);
  LinePiece piece;
  piece.size = {d + static_cast<float>(w), static_cast<float>(w)};
  // The pivot lies half a thickness in from the left end, so the capsule turns about its start and
  // overhangs both points. From (0, 0) to (100, 0) with w = 62 the size is 162 by 62 and the pivot
  // x is 31 / 162, about 0.19.
  piece.pivot = {static_cast<float>(w / 2) / (d + static_cast<float>(w)), 0.5f};
  // Radians to degrees; a target straight above gives 90, and equal points give 0.
  piece.angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
  return piece;
}

// An index other than 0 or 1 changes nothing. The new width applies to later pieces and also to
// the last one when it is next stretched.
void TraceLoadPointManager::SetMode(int index) {
  if (index == 0) {
    mode_ = 0;
    if (loadPoint)
      if (auto* rt = loadPoint->GetComponent<Engine::RectTransform>()) rt->SetSizeDelta({0, 0});
    pointWidth_ = PointWidth;
  } else if (index == 1) {
    mode_ = 1;
    pointWidth_ = 62;
  }
}

void TraceLoadPointManager::ChangeParent() {
  if (!lineParent1 || !lineParent2) return;
  // This is a copy of the child list, so moving children away does not disturb the loop.
  auto children = lineParent1->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->SetParent(lineParent2.Get(), true);
}

void TraceLoadPointManager::SetLoadColor(Engine::Color color) {
  if (!loadPoint) return;
  if (auto* image = loadPoint->GetComponent<Engine::Image>()) image->SetColor(color);
}

void TraceLoadPointManager::BackImageColro(Engine::Color color) {
  // Only the tint is taken and alpha is set to 0, which hides the image until TurnImage shows it.
  if (backImage) backImage->SetColor({color.r, color.g, color.b, 0});
}

void TraceLoadPointManager::AddPiece(Engine::Vector3 position) {
  if (!loadPoint || !lineParent1) return;
  auto* piece = Engine::Instantiate(loadPoint.Get(), lineParent1.Get());
  piece->SetActive(true);
  piece->transform()->SetLocalPosition(position);
  auto w = static_cast<float>(pointWidth_);
  if (auto* rt = piece->GetComponent<Engine::RectTransform>()) rt->SetSizeDelta({w, w});
  points_.push_back(piece);
}

void TraceLoadPointManager::Stretch(Engine::GameObject* piece, Engine::Vector3 to) const {
  auto at = piece->transform()->localPosition();
  auto shape = StretchPiece({at.x, at.y}, {to.x, to.y}, pointWidth_);
  if (auto* rt = piece->GetComponent<Engine::RectTransform>()) {
    rt->SetSizeDelta(shape.size);
    rt->SetPivot(shape.pivot);
  }
  piece->transform()->SetLocalEulerAngles({0, 0, shape.angle});
}

void TraceLoadPointManager::MovePoint(Engine::Vector3 position, bool force) {
  if (points_.empty() || !points_.back()) {
    AddPiece(position);
    return;
  }
  auto* last = points_.back().Get();
  Stretch(last, position);
  auto at = last->transform()->localPosition();
  // A piece at (0, 0) moved to (15, 0) is only stretched; moved to (25, 0) it is stretched and a
  // new piece starts there. With force a new piece starts at any distance.
  if (!force && Engine::Vector2::Distance({position.x, position.y}, {at.x, at.y}) <= 20) return;
  AddPiece(position);
}

Engine::Vector2 TraceLoadPointManager::GetPointPos(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= points_.size() || !points_[static_cast<size_t>(index)]) return {};
  auto at = points_[static_cast<size_t>(index)]->transform()->localPosition();
  return {at.x, at.y};
}

void TraceLoadPointManager::CleanList() { donePoints_.insert(donePoints_.end(), points_.begin(), points_.end()); }

void TraceLoadPointManager::ClearPoint() {
  for (auto& piece : donePoints_)
    if (piece) Engine::DestroyImmediate(piece.Get());
  donePoints_.clear();
}

void TraceLoadPointManager::DeleteToLastPoint() {
  // lastPoint_ is an index, hence the + 1: saved at 5 pieces it is 4, and a chain of 9 loses 4.
  // After SetLastPoint the first piece is kept.
  while (static_cast<int>(points_.size()) > lastPoint_ + 1) {
    if (points_.back()) Engine::DestroyImmediate(points_.back().Get());
    points_.pop_back();
  }
}

void TraceLoadPointManager::TurnImage() { StartRoutine(Fade()); }

Engine::Routine TraceLoadPointManager::Fade() {
  auto setAlpha = [this](float a) {
    if (!backImage) return;
    auto c = backImage->color();
    backImage->SetColor({c.r, c.g, c.b, a});
  };
  setAlpha(1);
  float t = 0;
  while (t < 0.5f) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // Alpha falls from 1 to 0 in half a second, for example 0.5 at t = 0.25; the step past the end
    // is left to the call after the loop, so alpha never goes negative.
    if (t < 0.5f) setAlpha(1 - 2 * t);
  }
  setAlpha(0);
  co_await Engine::WaitForSeconds(0.5f);
  co_await Engine::NextFrame();
}

}  // namespace TraceParts
