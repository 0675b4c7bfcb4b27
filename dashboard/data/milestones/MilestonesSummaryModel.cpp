/*
 * Supplies the shared empty milestone and empty summary, and the local source that answers every
 * request with that summary. Each is built on first use and lives until the program ends, so
 * callers may compare pointers to recognise it.
 */
#include "dashboard/data/milestones/LocalMilestonesSummaryDataSource.h"

#include "dashboard/data/milestones/MilestoneModel.h"
#include "dashboard/data/milestones/MilestonesSummaryModel.h"

namespace VazDashboard::Model {

const std::shared_ptr<const MilestoneModel>& MilestoneModel::Empty() {
  static const auto empty =
      std::make_shared<const MilestoneModel>("", Engine::DateTime::MinValue(), Medal::None, nullptr);
  return empty;
}

const std::shared_ptr<const MilestonesSummaryModel>& MilestonesSummaryModel::Empty() {
  static const auto empty = std::make_shared<const MilestonesSummaryModel>(
      ProfileProgramID::Empty(), std::vector<std::shared_ptr<const MilestoneModel>>{});
  return empty;
}

}  // namespace VazDashboard::Model

namespace VazDashboard::Repository::MilestonesSummary {

// The key is ignored, so the answer's ID() is the empty one and not the requested child and
// program.
SummaryTask LocalMilestonesSummaryDataSource::GetAsync(const ProfileProgramID&) {
  return Engine::Task<>::FromResult(MilestonesSummaryModel::Empty());
}

}  // namespace VazDashboard::Repository::MilestonesSummary
