#pragma once
// The program toggle group: its presenter and view.
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/ToggleGroup.h"

namespace VazDashboard {

class ProgramToggleGroupPresenter : public ToggleGroupPresenter {
 public:
  using ToggleGroupPresenter::ToggleGroupPresenter;
};

class ProgramToggleGroupView : public ToggleGroupView {
  DASHBOARD_PRESENTER_TYPE(ProgramToggleGroupPresenter)
};

}  // namespace VazDashboard
