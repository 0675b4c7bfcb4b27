#pragma once
// The source of a child's program scores (exposure, proficiency, mean) read from the learning records.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/programscore/ProgramScoreMapper.h"
#include "dashboard/data/programscore/ProgramScoreModel.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Repository::ProgramScore {

// Enumerated afresh on every walk.
using ProgramScores = Mappers::ProgramScoreSequence;

class IProgramScoreDataSource {
 public:
  virtual ~IProgramScoreDataSource() = default;
  virtual Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID) = 0;
};

}  // namespace VazDashboard::Repository::ProgramScore
