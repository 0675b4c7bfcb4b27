/*
 * Callers ask for scores through an interface whose one implementation here passes each request
 * straight to the source it was given.
 */
#pragma once
// The repository of program score (with `IProgramScoreRepository`).
#include <memory>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/programscore/IProgramScoreDataSource.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Repository::ProgramScore {

class IProgramScoreRepository {
 public:
  virtual ~IProgramScoreRepository() = default;
  // The flag is ignored.
  virtual Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID, bool forceRefresh) = 0;
};

class ProgramScoreRepository final : public IProgramScoreRepository {
 public:
  explicit ProgramScoreRepository(std::shared_ptr<IProgramScoreDataSource> source)
      : source(std::move(source)) {}
  Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID, bool) override {
    // Nothing is kept between calls, so every request reaches the source, whatever the flag says.
    // The source must not be null, as it is used unchecked.
    return source->GetAllAsync(profileID);
  }

 private:
  std::shared_ptr<IProgramScoreDataSource> source;
};

}  // namespace VazDashboard::Repository::ProgramScore
