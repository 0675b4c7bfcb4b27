#pragma once
// Helpers over the view stack service.
#include <memory>
#include <stack>

#include "dashboard/core/IPresenter.h"
#include "dashboard/core/ViewStackService.h"

namespace VazDashboard {

class IViewStackServiceExtensions {
 public:
  // Pops every page (each one below shown in turn), then pushes the presenter.
  static void PushAndReset(IViewStackService& service, std::shared_ptr<IPresenter> presenter);
};

}  // namespace VazDashboard
