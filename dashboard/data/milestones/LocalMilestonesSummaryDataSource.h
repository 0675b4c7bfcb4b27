#pragma once
// Milestones summary read from the learning records.
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/milestones/IMilestonesSummaryDataSource.h"
#include "dashboard/data/milestones/MilestonesSummaryModel.h"

namespace VazDashboard::Repository::MilestonesSummary {

using Model::ProfileProgramID;

// Always the shared empty summary.
class LocalMilestonesSummaryDataSource : public IMilestonesSummaryDataSource {
 public:
  SummaryTask GetAsync(const ProfileProgramID& id) override;
};

}  // namespace VazDashboard::Repository::MilestonesSummary
