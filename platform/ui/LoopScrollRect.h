#pragma once
// A recycling scroll view over a long list of equal cells: only the cells near the view exist,
// copied from a template into a pool and handed their item index as they come into view (the
// message "ScrollCellIndex" with the index; "ScrollCellReturn" when a cell goes back to the
// pool). The content holds the visible cells in order from the start edge; the scrollbar tells
// and sets the place in the whole list (0 at the start, 1 at the end).
#include <deque>
#include <vector>

#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace Engine {

class LoopScrollRect : public ScrollRect {
 public:
  // The extent of the view and of the content along the list, in the list's own space (0 at the
  // content's start edge, growing toward the end).
  struct Extent {
    float min = 0, max = 0;
  };

  int totalCount = 0;
  Ref<GameObject> prefabSource;
  float threshold = 100;  // removal distance beyond the view
  float spacing = 0;

  void RefillCells(int startIndex = 0);
  // Sends every visible cell its index again.
  void RefreshCells();
  // Each returns the length added or removed along the list (0 when nothing changed).
  float NewItemAtStart();
  float NewItemAtEnd();
  float DeleteItemAtStart();
  float DeleteItemAtEnd();

  int itemTypeStart() const { return start_; }
  int itemTypeEnd() const { return start_ + static_cast<int>(cells_.size()); }
  // The place in the whole list, 0 to 1.
  float scrollValue() const;
  void SetScrollValue(float value);
  // The scrollbar of the list's axis.
  Scrollbar* bar() const { return (horizontalAxis_ ? horizontalScrollbar : verticalScrollbar).Get(); }

 protected:
  explicit LoopScrollRect(bool horizontalAxis);
  LoopScrollRect(const LoopScrollRect& other);
  // Adds and removes cells at the ends for the view's extent; true when anything changed. The
  // package's rule: cells are made once the content's edge reaches the view's edge.
  virtual bool UpdateItems(Extent view, Extent content);
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float CellSize() const;
  float Step() const { return CellSize() + spacing; }
  float ViewSize() const;
  // How far the content has moved toward the end (its start edge beyond the view's start).
  float ListPosition() const;
  void SetListPosition(float position);
  void PlaceCells();
  void Fill();
  void Clamp();
  void SyncBar();
  GameObject* TakeCell();
  void ReturnCell(GameObject* cell);

  bool horizontalAxis_;
  int start_ = 0;
  std::deque<Ref<GameObject>> cells_;
  std::vector<Ref<GameObject>> pool_;
  int barListener_ = 0;
  Ref<Scrollbar> listenedBar_;
  bool settingBar_ = false;
};

class LoopHorizontalScrollRect : public LoopScrollRect {
 public:
  LoopHorizontalScrollRect() : LoopScrollRect(true) {}
};

class LoopVerticalScrollRect : public LoopScrollRect {
 public:
  LoopVerticalScrollRect() : LoopScrollRect(false) {}
};

}  // namespace Engine
