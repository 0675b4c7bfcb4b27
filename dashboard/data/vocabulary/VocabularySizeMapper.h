#pragma once
// Maps vocabulary size records to models.
#include "dashboard/data/base/GraphDataModel.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"

namespace VazDashboard::Mappers {

class VocabularySizeMapper {
 public:
  // The counts as data points, every one marked, one column each.
  static Model::Graph::GraphDataModel ToLineDataForTime(const Model::VocabularySizeModel& model);
};

}  // namespace VazDashboard::Mappers
