/*
 * Declares a milestones summary source with a single asynchronous lookup, which callers can use
 * wherever the data source interface is expected.
 */
#pragma once
#include "dashboard/data/IMilestonesSummaryDataSource.h"
#include "dashboard/data/MilestonesSummaryModel.h"
#include "dashboard/data/ProfileProgramID.h"

namespace VazDashboard::Repository::MilestonesSummary {

using Model::ProfileProgramID;

// Always the shared empty summary.
class LocalMilestonesSummaryDataSource : public IMilestonesSummaryDataSource {
 public:
  SummaryTask GetAsync(const ProfileProgramID& id) override;
};

}  // namespace VazDashboard::Repository::MilestonesSummary
