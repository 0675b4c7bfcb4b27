/*
 * Offers stateless conversion from database word statistics to dashboard models, for one row or
 * for a list whose order and length are kept.
 */
#pragma once
// Maps word statistics records to models.
#include <vector>

#include "dashboard/data/vocabulary/WordStatisticsModel.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Mappers {

class WordStatisticsMapper {
 public:
  static Model::WordStatisticsModel ToModel(const ::VeskData::WordStatistics& row);
  static std::vector<Model::WordStatisticsModel> ToModels(
      const std::vector<::VeskData::WordStatistics>& rows);
};

}  // namespace VazDashboard::Mappers
