/*
 * Supplies a program's localized level name, its subprogram list with a leading "ALL" entry, and
 * its milestones from whichever source is set.
 */
#include "dashboard/data/configuration/ProgramConfig.h"

#include "dashboard/data/configuration/MilestoneConfig.h"
#include "dashboard/data/configuration/SubprogramConfig.h"
#include "engine/localization/Localization.h"

namespace VazDashboard::Configuration {

std::string ProgramConfig::LevelName() const { return Localization::Localization::LT(f.levelName); }

const std::vector<std::shared_ptr<SubprogramConfig>>& ProgramConfig::SubprogramsPlusAll() const {
  // Built on the first call and kept, so the returned reference stays good for as long as this
  // config lives.
  if (!subprogramsPlusAll) {
    subprogramsPlusAll.emplace();
    subprogramsPlusAll->push_back(std::make_shared<SubprogramConfig>(std::nullopt, "ALL", 0));
    for (const auto& sub : f.subprograms) subprogramsPlusAll->push_back(sub);
  }
  return *subprogramsPlusAll;
}

const std::vector<MilestoneConfig>& ProgramConfig::Milestones() const {
  // Static, so that a reference can be returned when neither source is set.
  static const std::vector<MilestoneConfig> none;
  if (f.milestones) return *f.milestones;
  if (f.milestoneConfigRegistry) return f.milestoneConfigRegistry->Entries();
  return none;
}

}  // namespace VazDashboard::Configuration
