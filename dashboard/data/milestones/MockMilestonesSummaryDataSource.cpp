/*
 * Builds a summary from a program's configured milestones, none achieved, and keeps it under its
 * child and program key. Later calls with that key return the same object, so a configuration
 * change after the first call does not show.
 */
#include "dashboard/data/milestones/MockMilestonesSummaryDataSource.h"

#include "dashboard/data/milestones/MilestoneModel.h"
#include "dashboard/data/milestones/MilestonesSummaryModel.h"

namespace VazDashboard::Repository::MilestonesSummary {

SummaryTask MockMilestonesSummaryDataSource::GetAsync(const ProfileProgramID& id) {
  if (auto found = summaries.find(id); found != summaries.end())
    return Engine::Task<>::FromResult(found->second);
  auto summary = MilestonesSummaryModel::Empty();
  const auto& program = id.ProgramID();
  // A missing or empty program, a missing registry or an unknown program leaves the shared empty
  // summary in place.
  if (program && !program->empty() && programs) {
    if (auto config = programs->Get(*program)) {
      std::vector<std::shared_ptr<const Model::MilestoneModel>> milestones;
      for (const auto& milestone : config->Milestones())
        milestones.push_back(std::make_shared<const Model::MilestoneModel>(
            milestone.Title, Engine::DateTime::MinValue(), Model::Medal::None, nullptr));
      summary = std::make_shared<const MilestonesSummaryModel>(id, std::move(milestones));
    }
  }
  // The empty answer is kept as well, so an unknown program is looked up once per key.
  summaries.emplace(id, summary);
  return Engine::Task<>::FromResult(summary);
}

}  // namespace VazDashboard::Repository::MilestonesSummary
