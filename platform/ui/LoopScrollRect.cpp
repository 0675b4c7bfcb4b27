#include "platform/ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace Engine {

LoopScrollRect::LoopScrollRect(bool horizontalAxis) : horizontalAxis_(horizontalAxis) {
  horizontal = horizontalAxis;
  vertical = !horizontalAxis;
  movementType = MovementType::Unrestricted;
}

// A copy starts with no cells of its own.
LoopScrollRect::LoopScrollRect(const LoopScrollRect& other)
    : ScrollRect(other),
      totalCount(other.totalCount),
      prefabSource(other.prefabSource),
      threshold(other.threshold),
      spacing(other.spacing),
      horizontalAxis_(other.horizontalAxis_) {}

float LoopScrollRect::CellSize() const {
  auto* rect = prefabSource ? dynamic_cast<RectTransform*>(prefabSource->transform()) : nullptr;
  if (!rect) return 0;
  return horizontalAxis_ ? rect->rect().width : rect->rect().height;
}

float LoopScrollRect::ViewSize() const {
  auto* view = viewport ? viewport.Get() : dynamic_cast<RectTransform*>(transform());
  if (!view) return 0;
  return horizontalAxis_ ? view->rect().width : view->rect().height;
}

float LoopScrollRect::ListPosition() const {
  if (!content) return 0;
  auto p = content->anchoredPosition();
  return horizontalAxis_ ? -p.x : p.y;
}

void LoopScrollRect::SetListPosition(float position) {
  if (!content) return;
  auto p = content->anchoredPosition();
  if (horizontalAxis_)
    p.x = -position;
  else
    p.y = position;
  content->SetAnchoredPosition(p);
}

void LoopScrollRect::PlaceCells() {
  if (!content) return;
  float step = Step(), size = CellSize();
  for (int k = 0; k < static_cast<int>(cells_.size()); ++k) {
    auto* rect = cells_[k] ? dynamic_cast<RectTransform*>(cells_[k]->transform()) : nullptr;
    if (!rect) continue;
    float along = static_cast<float>(k) * step + size / 2;
    rect->SetAnchorMin(horizontalAxis_ ? Vector2{0, 0.5f} : Vector2{0.5f, 1});
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(horizontalAxis_ ? Vector2{along, 0} : Vector2{0, -along});
    rect->SetSiblingIndex(k);
  }
  float length = cells_.empty() ? 0 : static_cast<float>(cells_.size()) * step - spacing;
  auto sizeDelta = content->sizeDelta();
  if (horizontalAxis_)
    sizeDelta.x = length;
  else
    sizeDelta.y = length;
  content->SetSizeDelta(sizeDelta);
}

GameObject* LoopScrollRect::TakeCell() {
  while (!pool_.empty()) {
    Ref<GameObject> cell = pool_.back();
    pool_.pop_back();
    if (cell) {
      cell->SetActive(true);
      return cell.Get();
    }
  }
  if (!prefabSource || !content) return nullptr;
  auto* cell = Instantiate(prefabSource.Get(), content.Get());
  cell->SetActive(true);
  return cell;
}

void LoopScrollRect::ReturnCell(GameObject* cell) {
  if (!cell) return;
  cell->SendMessage("ScrollCellReturn", {}, SendMessageOptions::DontRequireReceiver);
  cell->SetActive(false);
  pool_.push_back(cell);
}

float LoopScrollRect::NewItemAtEnd() {
  if (itemTypeEnd() >= totalCount) return 0;
  auto* cell = TakeCell();
  if (!cell) return 0;
  cells_.push_back(cell);
  PlaceCells();
  cell->SendMessage("ScrollCellIndex", itemTypeEnd() - 1, SendMessageOptions::DontRequireReceiver);
  return Step();
}

float LoopScrollRect::NewItemAtStart() {
  if (start_ <= 0) return 0;
  auto* cell = TakeCell();
  if (!cell) return 0;
  --start_;
  cells_.push_front(cell);
  PlaceCells();
  // The cells already there keep their place on the screen.
  SetListPosition(ListPosition() + Step());
  cell->SendMessage("ScrollCellIndex", start_, SendMessageOptions::DontRequireReceiver);
  return Step();
}

float LoopScrollRect::DeleteItemAtEnd() {
  if (cells_.size() <= 1) return 0;
  ReturnCell(cells_.back().Get());
  cells_.pop_back();
  PlaceCells();
  return Step();
}

float LoopScrollRect::DeleteItemAtStart() {
  if (cells_.size() <= 1) return 0;
  ReturnCell(cells_.front().Get());
  cells_.pop_front();
  ++start_;
  PlaceCells();
  SetListPosition(ListPosition() - Step());
  return Step();
}

bool LoopScrollRect::UpdateItems(Extent view, Extent contentExtent) {
  bool changed = false;
  if (view.max > contentExtent.max) {
    float added = NewItemAtEnd();
    float total = added;
    while (added > 0 && view.max > contentExtent.max + total) {
      added = NewItemAtEnd();
      total += added;
    }
    changed |= total > 0;
  } else if (view.max < contentExtent.max - threshold) {
    float removed = DeleteItemAtEnd();
    float total = removed;
    while (removed > 0 && view.max < contentExtent.max - threshold - total) {
      removed = DeleteItemAtEnd();
      total += removed;
    }
    changed |= total > 0;
  }
  // The start edge, in the list space after the changes at the end.
  float position = ListPosition();
  view = {position, position + ViewSize()};
  if (view.min < 0) {
    float added = NewItemAtStart();
    float total = added;
    while (added > 0 && view.min < -total) {
      added = NewItemAtStart();
      total += added;
    }
    changed |= total > 0;
  } else if (view.min > threshold) {
    float removed = DeleteItemAtStart();
    float total = removed;
    while (removed > 0 && view.min > threshold + total) {
      removed = DeleteItemAtStart();
      total += removed;
    }
    changed |= total > 0;
  }
  return changed;
}

void LoopScrollRect::Fill() {
  // Bounded: each pass adds or removes at least one cell, and the cells are finite.
  for (int pass = 0; pass < totalCount + 8; ++pass) {
    float position = ListPosition();
    float length = cells_.empty() ? 0 : static_cast<float>(cells_.size()) * Step() - spacing;
    if (!UpdateItems({position, position + ViewSize()}, {0, length})) break;
  }
}

// The content stays within the whole list: no run past either end.
void LoopScrollRect::Clamp() {
  float whole = static_cast<float>(totalCount) * Step() - spacing;
  float virtualPosition = static_cast<float>(start_) * Step() + ListPosition();
  float limit = std::max(0.0f, whole - ViewSize());
  float clamped = std::clamp(virtualPosition, 0.0f, limit);
  if (clamped != virtualPosition) {
    SetListPosition(ListPosition() + clamped - virtualPosition);
    StopMovement();
  }
}

float LoopScrollRect::scrollValue() const {
  float whole = static_cast<float>(totalCount) * Step() - spacing;
  float limit = whole - ViewSize();
  if (limit <= 0) return 0;
  float virtualPosition = static_cast<float>(start_) * Step() + ListPosition();
  return std::clamp(virtualPosition / limit, 0.0f, 1.0f);
}

void LoopScrollRect::SetScrollValue(float value) {
  float whole = static_cast<float>(totalCount) * Step() - spacing;
  float limit = std::max(0.0f, whole - ViewSize());
  float target = std::clamp(value, 0.0f, 1.0f) * limit;
  // The cells are rebuilt from the first one the view shows (a jump may span the whole list).
  for (auto& cell : cells_) ReturnCell(cell.Get());
  cells_.clear();
  float step = Step();
  start_ =
      step > 0 ? std::clamp(static_cast<int>(std::floor(target / step)), 0, std::max(0, totalCount - 1)) : 0;
  PlaceCells();
  SetListPosition(target - static_cast<float>(start_) * step);
  Fill();
  Clamp();
  SyncBar();
}

void LoopScrollRect::SyncBar() {
  // A list that fits its view leaves the scrollbar where it is.
  float whole = static_cast<float>(totalCount) * Step() - spacing;
  if (whole - ViewSize() <= 0) return;
  if (auto* b = bar()) {
    settingBar_ = true;
    b->SetValueWithoutNotify(scrollValue());
    settingBar_ = false;
  }
}

void LoopScrollRect::RefillCells(int startIndex) {
  for (auto& cell : cells_) ReturnCell(cell.Get());
  cells_.clear();
  start_ = std::clamp(startIndex, 0, std::max(0, totalCount - 1));
  if (totalCount <= 0) start_ = 0;
  PlaceCells();
  SetListPosition(0);
  StopMovement();
  Fill();
  SyncBar();
}

void LoopScrollRect::RefreshCells() {
  for (int k = 0; k < static_cast<int>(cells_.size()); ++k)
    if (cells_[k])
      cells_[k]->SendMessage("ScrollCellIndex", start_ + k, SendMessageOptions::DontRequireReceiver);
}

void LoopScrollRect::OnEnable() {
  ScrollRect::OnEnable();
  if (auto* b = bar()) {
    listenedBar_ = b;
    barListener_ = b->onValueChanged.AddListener([this](float v) {
      if (!settingBar_) SetScrollValue(v);
    });
  }
}

void LoopScrollRect::OnDisable() {
  if (listenedBar_) listenedBar_->onValueChanged.RemoveListener(barListener_);
  listenedBar_ = nullptr;
  ScrollRect::OnDisable();
}

void LoopScrollRect::LateUpdate() {
  ScrollRect::LateUpdate();
  Fill();
  Clamp();
  SyncBar();
}

}  // namespace Engine
