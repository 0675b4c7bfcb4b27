#pragma once
#include "dashboard/data/GraphDataModel.h"
#include "dashboard/data/VocabularySizeModel.h"

namespace VazDashboard::Mappers {

class VocabularySizeMapper {
 public:
  // The counts as data points, every one marked, one column each.
  static Model::Graph::GraphDataModel ToLineDataForTime(const Model::VocabularySizeModel& model);
};

}  // namespace VazDashboard::Mappers
