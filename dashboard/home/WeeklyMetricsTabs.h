#pragma once
// The weekly metrics page as the overall progress page's time and keywords buttons open it.
#include <functional>
#include <memory>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/Label.h"

namespace VazDashboard {

// The weekly metrics page as the time and keywords tabs use it.
struct WeeklyMetricsTabs {
  std::shared_ptr<IPresenter> page;
  std::function<void()> selectTimeSpent, selectKeywords;
};

}  // namespace VazDashboard
