/*
 * Declares the presenter that joins an activity to its view and to tiles borrowed from a shared
 * pool. Presenting an activity replaces the model and refits the list of tiles; a click on a tile
 * then leaves through one event, with the activity's id beside the item.
 */
#pragma once
// One activity as a row of its own tiles, ordered by the items' order; no page shows one.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/handwriting/IHandwritingActivityItemPresenter.h"
#include "dashboard/analysis/handwriting/IHandwritingActivityItemView.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPool.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

class HandwritingActivityItemPresenter : public BasePresenter<IHandwritingActivityItemView>,
                                         public IHandwritingActivityItemPresenter {
 public:
  HandwritingActivityItemPresenter(
      IHandwritingActivityItemView* view,
      std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>> itemPresenterPool)
      : BasePresenter(view), itemPresenterPool(std::move(itemPresenterPool)) {}

  // The returned id is the only handle for taking the handler off again, so the caller has to keep
  // it.
  int AddOnItemClicked(ItemClicked handler) override { return onItemClicked.AddListener(std::move(handler)); }
  void RemoveOnItemClicked(int id) override { onItemClicked.RemoveListener(id); }
  // The localized title, the icon and one shown tile per item, sorted by order.
  void PresentHandwritingActivity(std::shared_ptr<HandwritingActivity> activity) override;

  const std::shared_ptr<HandwritingActivity>& Model() const { return model; }
  const std::vector<std::shared_ptr<HandwritingPortfolioItemPresenter>>& ItemPresenters() const {
    return itemPresenters;
  }

 private:
  void Item_OnClick(const std::shared_ptr<HandwritingItem>& item);

  // Shared with whoever supplied it. Without a pool the title and icon are still set, but no tiles
  // appear.
  std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>> itemPresenterPool;
  std::vector<std::shared_ptr<HandwritingPortfolioItemPresenter>> itemPresenters;
  std::shared_ptr<HandwritingActivity> model;
  // The id travels by reference and the item as a shared pointer: a listener may keep the item,
  // but must copy the id.
  Engine::UIEvent<const std::string&, std::shared_ptr<HandwritingItem>> onItemClicked;
};

}  // namespace VazDashboard
