/*
 * Puts an activity's icon, title and tiles into scene objects, skipping an icon or title object
 * that is not set.
 */
#include "dashboard/analysis/handwriting/HandwritingActivityItemView.h"

#include <memory>

#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

void HandwritingActivityItemView::SetIcon(Engine::Sprite* sprite) {
  if (!iconImage) return;
  // The configuration owns its sprites; the image only borrows them.
  iconImage->SetSprite(sprite ? std::shared_ptr<Engine::Sprite>(std::shared_ptr<void>(), sprite) : nullptr);
  iconImage->SetEnabled(sprite != nullptr);
}

void HandwritingActivityItemView::SetTitle(const std::string& text) {
  if (titleText) titleText->SetText(text);
}

void HandwritingActivityItemView::DisplayItems(const std::vector<IHandwritingPortfolioItemView*>& items) {
  for (auto* item : items) {
    if (!item) continue;
    // Without a container the tiles go directly under the row itself.
    item->SetParent(itemContent ? itemContent.Get() : transform());
    // Moving each tile to the end in turn leaves the tiles in list order, even those that were
    // already children.
    if (auto* component = dynamic_cast<Engine::Component*>(item)) component->transform()->SetAsLastSibling();
  }
}

}  // namespace VazDashboard
