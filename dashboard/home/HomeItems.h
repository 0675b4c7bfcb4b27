#pragma once
// The rows of the schedule's keyword groups and of the milestone table. Each keeps what it is
// given; its view shows the presenter's name.
#include <functional>
#include <memory>
#include <vector>

#include "dashboard/core/DefaultPool.h"
#include "dashboard/home/HomePages.h"
#include "dashboard/widgets/Labels.h"
#include "dashboard/widgets/Popups.h"

namespace VazDashboard {

class IMilestoneTableItemView : public virtual IView {};

class MilestoneTableItemPresenter : public BasePresenter<IMilestoneTableItemView> {
 public:
  using BasePresenter::BasePresenter;
};

DASHBOARD_PLACEHOLDER_VIEW(MilestoneTableItemPresenter, MilestoneTableItemView, IMilestoneTableItemView)

}  // namespace VazDashboard
