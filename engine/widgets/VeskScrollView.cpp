#include "engine/widgets/VeskScrollView.h"

namespace EngineCore::UI {

void VeskHorizontalScrollView::SetScrollViewCount(int count) {
  totalCount = count;
  RefillCells(0);
}

void VeskHorizontalScrollView::HorizontalApplyScrollBar() {
  horizontal = totalCount >= horizontalApplyCount;
  RefillCells(0);
}

}  // namespace EngineCore::UI
