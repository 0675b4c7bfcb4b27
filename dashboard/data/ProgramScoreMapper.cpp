#include "dashboard/data/ProgramScoreMapper.h"

#include "dashboard/data/IProgramScoreDataSource.h"
#include "dashboard/data/ProgramScoreModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Mappers {

std::shared_ptr<const Model::ProgramScoreModel> ProgramScoreMapper::ToModel(
    const VeskData::ProgramScores& row, const std::string& profileID) {
  return std::make_shared<const Model::ProgramScoreModel>(Model::ProfileProgramID(profileID, row.program),
                                                          row.exposureScore, row.proficiencyScore,
                                                          row.meanScore);
}

std::vector<std::shared_ptr<const Model::ProgramScoreModel>> ProgramScoreMapper::ToModels(
    const std::vector<VeskData::ProgramScores>* rows, const std::string& profileID) {
  std::vector<std::shared_ptr<const Model::ProgramScoreModel>> models;
  if (!rows) return models;
  models.reserve(rows->size());
  for (const auto& row : *rows) models.push_back(ToModel(row, profileID));
  return models;
}

}  // namespace VazDashboard::Mappers
