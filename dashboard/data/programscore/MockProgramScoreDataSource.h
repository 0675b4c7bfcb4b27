#pragma once
// Fixed sample program score for the mock mode and the tests.
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/programscore/IProgramScoreDataSource.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Repository::ProgramScore {

// Five sample programs with falling means (gold, gold, bronze, starter, starter).
class MockProgramScoreDataSource final : public IProgramScoreDataSource {
 public:
  Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID) override;
};

}  // namespace VazDashboard::Repository::ProgramScore
