#pragma once
// Fixed sample milestones summary for the mock mode and the tests.
#include <memory>
#include <unordered_map>

#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/configuration/MedalConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/milestones/IMilestonesSummaryDataSource.h"
#include "dashboard/data/milestones/MilestonesSummaryModel.h"

namespace VazDashboard::Repository::MilestonesSummary {

using Model::MilestonesSummaryModel;
using Model::ProfileProgramID;

// The configured milestones of the key's program, none achieved; each key's answer is kept.
class MockMilestonesSummaryDataSource : public IMilestonesSummaryDataSource {
 public:
  MockMilestonesSummaryDataSource(std::shared_ptr<Configuration::IProgramConfigRegistry> programs,
                                  std::shared_ptr<Configuration::IMedalConfigRegistry> medals)
      : programs(std::move(programs)), medals(std::move(medals)) {}
  SummaryTask GetAsync(const ProfileProgramID& id) override;

 private:
  std::shared_ptr<Configuration::IProgramConfigRegistry> programs;
  std::shared_ptr<Configuration::IMedalConfigRegistry> medals;  // not read
  std::unordered_map<ProfileProgramID, std::shared_ptr<const MilestonesSummaryModel>> summaries;
};

}  // namespace VazDashboard::Repository::MilestonesSummary
