#pragma once
// Recycling lists of the profile screens that scroll only once they hold enough items.
#include "platform/ui/LoopScrollRect.h"

namespace EngineCore::UI {

class VeskHorizontalScrollView : public Engine::LoopHorizontalScrollRect {
 public:
  int horizontalApplyCount = 0;

  // Sets the total count, then refills from the first item.
  void SetScrollViewCount(int count);
  // Horizontal scrolling is on exactly when the count reaches `horizontalApplyCount`; refills.
  void HorizontalApplyScrollBar();
  void OnRrill(int offset) { RefillCells(offset); }
  void OnRefreshCell() { RefreshCells(); }

 protected:
  void Start() override { RefillCells(0); }
};

class VeskVerticalScrollView : public Engine::LoopVerticalScrollRect {
 public:
  int verticalApplyCount = 0;

  // Sets the total count only.
  void SetScrollViewCount(int count) { totalCount = count; }
  // Vertical scrolling is on exactly when the count reaches `verticalApplyCount`; no refill.
  void VerticalApplyScrollBar() { vertical = totalCount >= verticalApplyCount; }
  void OnRrill(int offset) { RefillCells(offset); }
  void OnRefreshCell() { RefreshCells(); }

 protected:
  void Start() override { RefillCells(0); }
};

}  // namespace EngineCore::UI
