#pragma once
// An empty row of a list.
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"

namespace VazDashboard {

class ItemSpacerPresenter : public BasePresenter<IView> {
 public:
  explicit ItemSpacerPresenter(IView* view) : BasePresenter(view) {}
};

}  // namespace VazDashboard
