/*
 * Turns one activity into a title, an icon and a sorted row of pooled tiles, and passes tile
 * clicks on together with the activity's id. A null activity clears the title and icon and leaves
 * no items to show.
 */
#include "dashboard/analysis/handwriting/HandwritingActivityItemPresenter.h"

#include <algorithm>

#include "dashboard/core/IPoolExtensions.h"
#include "engine/localization/Localization.h"

namespace VazDashboard {

void HandwritingActivityItemPresenter::PresentHandwritingActivity(
    std::shared_ptr<HandwritingActivity> activity) {
  model = std::move(activity);
  auto* view = TypedView();
  if (view) {
    view->SetTitle(model ? Localization::Localization::LT(model->Title()) : std::string());
    view->SetIcon(model ? model->Icon() : nullptr);
  }
  std::vector<std::shared_ptr<HandwritingItem>> items;
  if (model)
    for (const auto& item : model->Items()) items.push_back(std::make_shared<HandwritingItem>(item));
  // Sorts copies, so the model keeps its own order. Items with equal order keep their sequence:
  // orders 2, 1, 1 become 1, 1, 2 with the two 1s as they were.
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a->order < b->order; });
  if (!itemPresenterPool) return;
  IPoolExtensions::Union(*itemPresenterPool, items.size(), itemPresenters);
  std::vector<IHandwritingPortfolioItemView*> views;
  // With a null model there are no items, so the loop body, which reads the model's id, is not
  // entered.
  for (std::size_t i = 0; i < items.size() && i < itemPresenters.size(); ++i) {
    auto& tile = itemPresenters[i];
    tile->PresentItem(items[i]);
    tile->SetActivityID(model->ID());
    tile->Show();
    views.push_back(tile->TypedView());
  }
  if (view) view->DisplayItems(views);
  for (auto& tile : itemPresenters)
    tile->SetOnClickListener([this](std::shared_ptr<HandwritingItem> item) { Item_OnClick(item); });
}

void HandwritingActivityItemPresenter::Item_OnClick(const std::shared_ptr<HandwritingItem>& item) {
  if (model && onItemClicked.GetListenerCount() > 0) onItemClicked.Invoke(model->ID(), item);
}

}  // namespace VazDashboard
