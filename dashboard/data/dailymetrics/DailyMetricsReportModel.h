#pragma once
// A child's study-time and keywords report: the weeks of the period, newest first, and the
// lifetime totals, for the weekly metrics page.
#include <cstdint>
#include <memory>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model::DailyMetrics {

class DailyMetricsReportModel : public CommonInterfaces::IHasUniqueID<ProfileProgramID> {
 public:
  // The weeks are kept newest first.
  DailyMetricsReportModel(ProfileProgramID id, Engine::DateTime from, Engine::DateTime until,
                          std::vector<std::shared_ptr<DailyMetricsWeeklyModel>> weeks);
  // No key, today for both dates, no weeks; made once.
  static const std::shared_ptr<DailyMetricsReportModel>& Empty();

  const ProfileProgramID& ID() const override { return id; }
  Engine::DateTime From() const { return from; }
  Engine::DateTime Until() const { return until; }
  const std::vector<std::shared_ptr<DailyMetricsWeeklyModel>>& WeeklyReports() const { return weeks; }
  Engine::TimeSpan LifetimeTimeSpent;
  int32_t LifetimeKeywordCount = 0;

  // For reports whose weeks all carry their numbers: each week's ends from its neighbours.
  void UpdateAllWeeksPreviousAndNextValues();

 private:
  ProfileProgramID id;
  Engine::DateTime from, until;
  std::vector<std::shared_ptr<DailyMetricsWeeklyModel>> weeks;
};

}  // namespace VazDashboard::Model::DailyMetrics
