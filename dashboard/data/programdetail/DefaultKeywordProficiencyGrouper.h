#pragma once
// Groups keywords by the child's proficiency level and gives each level its title and colour, for
// the schedule page's keyword groups.
#include <string>
#include <vector>

#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/programdetail/IKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/KeywordGroupModel.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"
#include "platform/runtime/Math.h"

namespace VazDashboard::Services {

// One group per level that occurs, Proficient first; keywords keep their order. Each call
// computes the groups again from its input.
class DefaultKeywordProficiencyGrouper final : public IKeywordProficiencyGrouper {
 public:
  static Model::Proficiency ProficiencySelector(const Model::WordStatisticsModel& word);
  static std::string ProficiencyToTitle(Model::Proficiency level);
  static Engine::Color ProficiencyToColor(Model::Proficiency level);
  std::vector<Model::KeywordGroupModel> Group(const std::vector<Model::WordStatisticsModel>& words) override;
};

}  // namespace VazDashboard::Services
