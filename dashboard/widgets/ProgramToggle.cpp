/*
 * Builds program toggles from a program's config, or from a fixed id and localized text for the
 * toggle that covers all programs.
 */
#include "dashboard/widgets/ProgramToggle.h"

#include "dashboard/widgets/BaseTogglePresenter.h"
#include "engine/localization/Localization.h"

namespace VazDashboard {

ProgramTogglePresenter::ProgramTogglePresenter(IProgramToggleView* view,
                                               const Configuration::ProgramConfig& programConfig)
    : BaseTogglePresenter(view, programConfig.ID().value_or("")) {
  if (view) view->SetText(programConfig.LevelName());
}

std::shared_ptr<ProgramTogglePresenter> ProgramTogglePresenter::CreateAllProgramsToggle(
    IProgramToggleView* view) {
  // Uses the constructor with id and text, as there is no ProgramConfig to read them from.
  return std::make_shared<ProgramTogglePresenter>(view, AllProgramsID,
                                                  Localization::Localization::LT(AllProgramsTextID));
}

}  // namespace VazDashboard
