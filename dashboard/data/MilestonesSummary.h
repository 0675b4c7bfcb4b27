#pragma once
// The milestones table of a program's achievements page: the configured milestones with the medal
// earned and when. The learning records hold no achievements, so the local source answers an empty
// summary and the sample source lists the configured milestones, none achieved.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "dashboard/data/ProfileProgramID.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgressModels.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Model {

class MilestoneModel {
 public:
  // When not achieved: the zero date (kept in UTC), medal None.
  MilestoneModel(std::string title, Engine::DateTime achievementDate, Medal medal,
                 Engine::Sprite* medalSprite)
      : Title(std::move(title)), AchievementDate(achievementDate), Medal(medal), MedalSprite(medalSprite) {}
  static const std::shared_ptr<const MilestoneModel>& Empty();
  bool Achieved() const { return Medal != Model::Medal::None; }

  const std::string Title;
  const Engine::DateTime AchievementDate;
  const Model::Medal Medal;
  Engine::Sprite* const MedalSprite;
};

class MilestonesSummaryModel {
 public:
  MilestonesSummaryModel(ProfileProgramID id, std::vector<std::shared_ptr<const MilestoneModel>> milestones)
      : id(std::move(id)), milestones(std::move(milestones)) {}
  static const std::shared_ptr<const MilestonesSummaryModel>& Empty();
  const ProfileProgramID& ID() const { return id; }
  const std::vector<std::shared_ptr<const MilestoneModel>>& Milestones() const { return milestones; }

 private:
  ProfileProgramID id;
  std::vector<std::shared_ptr<const MilestoneModel>> milestones;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Repository::MilestonesSummary {

using Model::MilestonesSummaryModel;
using Model::ProfileProgramID;
using SummaryTask = Engine::Task<std::shared_ptr<const MilestonesSummaryModel>>;

class IMilestonesSummaryDataSource {
 public:
  virtual ~IMilestonesSummaryDataSource() = default;
  virtual SummaryTask GetAsync(const ProfileProgramID& id) = 0;
};

// Always the shared empty summary.
class LocalMilestonesSummaryDataSource : public IMilestonesSummaryDataSource {
 public:
  SummaryTask GetAsync(const ProfileProgramID& id) override;
};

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
    return source->GetAsync(id);
  }

 private:
  std::shared_ptr<IMilestonesSummaryDataSource> source;
};

}  // namespace VazDashboard::Repository::MilestonesSummary
