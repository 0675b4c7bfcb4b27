#pragma once
// The source of the milestones a child reached in one program, for the achievements page's table.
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
