/*
 * Puts a repository interface between callers and a milestones data source, handing each request
 * and its task through unchanged.
 */
#pragma once
#include <memory>

#include "dashboard/data/IMilestonesSummaryDataSource.h"
#include "dashboard/data/MilestonesSummaryModel.h"
#include "dashboard/data/ProfileProgramID.h"

namespace VazDashboard::Repository::MilestonesSummary {

using Model::ProfileProgramID;

class IMilestonesSummaryRepository {
 public:
  virtual ~IMilestonesSummaryRepository() = default;
  virtual SummaryTask GetAsync(const ProfileProgramID& id, bool forceRefresh = false) = 0;
};

class MilestonesSummaryRepository : public IMilestonesSummaryRepository {
 public:
  explicit MilestonesSummaryRepository(std::shared_ptr<IMilestonesSummaryDataSource> source)
      : source(std::move(source)) {}
  SummaryTask GetAsync(const ProfileProgramID& id, bool forceRefresh = false) override {
    (void)forceRefresh;
    // Nothing is kept here, so every call asks the source again and forceRefresh changes nothing;
    // source must not be null.
    return source->GetAsync(id);
  }

 private:
  std::shared_ptr<IMilestonesSummaryDataSource> source;
};

}  // namespace VazDashboard::Repository::MilestonesSummary
