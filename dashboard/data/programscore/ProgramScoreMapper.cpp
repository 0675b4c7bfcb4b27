/*
 * Turns score rows into models, one at a time or as a sequence that maps each row when it is
 * walked.
 */
#include "dashboard/data/programscore/ProgramScoreMapper.h"

#include "dashboard/data/programscore/IProgramScoreDataSource.h"
#include "dashboard/data/programscore/ProgramScoreModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Mappers {

std::shared_ptr<const Model::ProgramScoreModel> ProgramScoreMapper::ToModel(
    const ::VeskData::ProgramScores& row, const std::string& profileID) {
  // The model's constructor derives the medal from the mean passed here.
  return std::make_shared<const Model::ProgramScoreModel>(Model::ProfileProgramID(profileID, row.program),
                                                          row.exposureScore, row.proficiencyScore,
                                                          row.meanScore);
}

ProgramScoreSequence ProgramScoreMapper::ToModels(const std::vector<::VeskData::ProgramScores>* rows,
                                                  const std::string& profileID) {
  if (!rows) return {};
  // The sequence takes its own copy of rows and profile id, so later changes to the caller's
  // vector do not show in it.
  return ProgramScoreSequence(*rows, profileID);
}

}  // namespace VazDashboard::Mappers
