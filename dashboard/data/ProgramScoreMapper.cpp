/*
 * Turns score rows into shared, read-only models keyed by profile and program, whose medal the
 * model works out from the mean score.
 */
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

ProgramScoreSequence ProgramScoreMapper::ToModels(const std::vector<VeskData::ProgramScores>* rows,
                                                  const std::string& profileID) {
  // The test must precede the dereference below; null rows give a default sequence instead of one
  // built on the rows and the profile id.
  if (!rows) return {};
  return ProgramScoreSequence(*rows, profileID);
}

}  // namespace VazDashboard::Mappers
