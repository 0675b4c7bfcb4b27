#pragma once
// One program toggle, titled by the program's level name, or the "all programs" toggle.
#include <memory>
#include <string>

#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/widgets/BaseTogglePresenter.h"
#include "dashboard/widgets/Toggle.h"

namespace VazDashboard {

class IProgramToggleView : public virtual IToggleView {};

class ProgramTogglePresenter : public BaseTogglePresenter<IProgramToggleView> {
 public:
  static constexpr const char* AllProgramsID = "AllPrograms";
  static constexpr const char* AllProgramsTextID = "LEVEL_ALL";
  // The program's level name; its id, or the empty text without one.
  ProgramTogglePresenter(IProgramToggleView* view, const Configuration::ProgramConfig& programConfig);
  ProgramTogglePresenter(IProgramToggleView* view, std::string id, const std::string& text)
      : BaseTogglePresenter(view, std::move(id), text) {}
  static std::shared_ptr<ProgramTogglePresenter> CreateAllProgramsToggle(IProgramToggleView* view);
};

class ProgramToggleView : public ToggleView, public IProgramToggleView {
  DASHBOARD_PRESENTER_TYPE(ProgramTogglePresenter)
};

}  // namespace VazDashboard
