#pragma once
// The milestones table of a program's achievements page: the configured milestones with the medal
// earned and when. The learning records hold no achievements, so the local source answers an empty
// summary and the sample source lists the configured milestones, none achieved.
#include <memory>
#include <string>

#include "dashboard/data/base/Medal.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "platform/runtime/DateTime.h"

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

}  // namespace VazDashboard::Model
