#pragma once
// The interface of the source of milestones summary.
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/milestones/MilestonesSummaryModel.h"

namespace VazDashboard::Repository::MilestonesSummary {

using Model::ProfileProgramID;

class IMilestonesSummaryDataSource {
 public:
  virtual ~IMilestonesSummaryDataSource() = default;
  virtual SummaryTask GetAsync(const ProfileProgramID& id) = 0;
};

}  // namespace VazDashboard::Repository::MilestonesSummary
