#pragma once
// A handwriting activity row: presents one activity and reports a tapped item with the activity's id.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/core/IPresenter.h"

namespace VazDashboard {

class IHandwritingActivityItemPresenter : public virtual IPresenter {
 public:
  using ItemClicked = std::function<void(const std::string& activityID, std::shared_ptr<HandwritingItem>)>;
  virtual int AddOnItemClicked(ItemClicked handler) = 0;
  virtual void RemoveOnItemClicked(int id) = 0;
  virtual void PresentHandwritingActivity(std::shared_ptr<HandwritingActivity> activity) = 0;
};

}  // namespace VazDashboard
