#pragma once
// The row of program toggles of the schedule page, which picks the program whose keywords it lists.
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
