#pragma once
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/ProgramScoreModel.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Mappers {

class ProgramScoreMapper {
 public:
  static std::shared_ptr<const Model::ProgramScoreModel> ToModel(const VeskData::ProgramScores& row,
                                                                 const std::string& profileID);
  // Fresh models in the rows' order; none gives an empty list.
  static std::vector<std::shared_ptr<const Model::ProgramScoreModel>> ToModels(
      const std::vector<VeskData::ProgramScores>* rows, const std::string& profileID);
};

}  // namespace VazDashboard::Mappers
