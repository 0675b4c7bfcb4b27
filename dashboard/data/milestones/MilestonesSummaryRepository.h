/*
 * Passes milestone requests on to the data source it was given, so pages depend on the repository
 * interface and not on where milestones come from. Nothing is stored here: whether repeated calls
 * share one summary is up to the source.
 */
#pragma once
// The repository of milestones summary (with `IMilestonesSummaryRepository`).
#include <memory>

#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/milestones/IMilestonesSummaryDataSource.h"
#include "dashboard/data/milestones/MilestonesSummaryModel.h"

namespace VazDashboard::Repository::MilestonesSummary {

using Model::ProfileProgramID;

class IMilestonesSummaryRepository {
 public:
  virtual ~IMilestonesSummaryRepository() = default;
  // Default arguments follow the static type of the call, so the override must repeat the same
  // default.
  virtual SummaryTask GetAsync(const ProfileProgramID& id, bool forceRefresh = false) = 0;
};

class MilestonesSummaryRepository : public IMilestonesSummaryRepository {
 public:
  // The source must not be null, as GetAsync calls it unchecked.
  explicit MilestonesSummaryRepository(std::shared_ptr<IMilestonesSummaryDataSource> source)
      : source(std::move(source)) {}
  // forceRefresh has no effect, since each call reaches the source anyway.
  SummaryTask GetAsync(const ProfileProgramID& id, bool forceRefresh = false) override {
    (void)forceRefresh;
    return source->GetAsync(id);
  }

 private:
  std::shared_ptr<IMilestonesSummaryDataSource> source;
};

}  // namespace VazDashboard::Repository::MilestonesSummary
