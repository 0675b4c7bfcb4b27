#pragma once
// Splits a program's keywords into groups by the child's proficiency, for the schedule page's
// keyword groups.
#include <vector>

#include "dashboard/data/programdetail/KeywordGroupModel.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"

namespace VazDashboard::Services {

class IKeywordProficiencyGrouper {
 public:
  virtual ~IKeywordProficiencyGrouper() = default;
  virtual std::vector<Model::KeywordGroupModel> Group(
      const std::vector<Model::WordStatisticsModel>& words) = 0;
};

}  // namespace VazDashboard::Services
