/*
 * Holds the key and the milestone list of one summary, and names the task type in which sources
 * and the repository hand summaries out. Summaries travel as shared pointers to const, so several
 * callers can hold the same one without changing it.
 */
#pragma once
// The milestones of one child in one program, as the achievements page's milestone table shows them.
#include <memory>
#include <vector>

#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/milestones/MilestoneModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Model {

class MilestonesSummaryModel {
 public:
  MilestonesSummaryModel(ProfileProgramID id, std::vector<std::shared_ptr<const MilestoneModel>> milestones)
      : id(std::move(id)), milestones(std::move(milestones)) {}
  static const std::shared_ptr<const MilestonesSummaryModel>& Empty();
  const ProfileProgramID& ID() const { return id; }
  // In the order given at construction; the reference is valid only as long as the summary is
  // held.
  const std::vector<std::shared_ptr<const MilestoneModel>>& Milestones() const { return milestones; }

 private:
  ProfileProgramID id;
  std::vector<std::shared_ptr<const MilestoneModel>> milestones;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Repository::MilestonesSummary {

using Model::MilestonesSummaryModel;

using SummaryTask = Engine::Task<std::shared_ptr<const MilestonesSummaryModel>>;

}  // namespace VazDashboard::Repository::MilestonesSummary
