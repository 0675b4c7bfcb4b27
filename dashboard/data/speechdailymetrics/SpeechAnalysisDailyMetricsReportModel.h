#pragma once
// A child's speech report in one program: the weeks of the period, newest first, and the lifetime
// sentence count and accuracy, for the speech analysis page's progress tab.
#include <cstdint>
#include <memory>
#include <vector>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/base/WeekSelection.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "platform/runtime/DateTime.h"
#include "speech/score/SpeechScore.h"

namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {

class SpeechAnalysisDailyMetricsReportModel : public CommonInterfaces::IHasUniqueID<ProfileProgramID> {
 public:
  using WeekPtr = std::shared_ptr<SpeechAnalysisDailyMetricsWeeklyModel>;
  // The weeks are kept newest first.
  SpeechAnalysisDailyMetricsReportModel(ProfileProgramID id, Engine::DateTime from, Engine::DateTime until,
                                        std::vector<WeekPtr> weeks);
  // No key, today for both dates, no weeks; made once.
  static const std::shared_ptr<SpeechAnalysisDailyMetricsReportModel>& Empty();

  const ProfileProgramID& ID() const override { return id; }
  Engine::DateTime From() const { return from; }
  Engine::DateTime Until() const { return until; }
  const std::vector<WeekPtr>& WeeklyReports() const { return weeks; }
  int32_t LifetimeSpeechCount = 0;
  float LifetimeAccuracy = 0;

  // For reports whose weeks all carry their numbers: each week's ends from its neighbours.
  void UpdateAllWeeksPreviousAndNextValues();

 private:
  ProfileProgramID id;
  Engine::DateTime from, until;
  std::vector<WeekPtr> weeks;
};

}  // namespace VazDashboard::Model::SpeechAnalysisDailyMetrics

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsReportModel;

using ReportPtr = std::shared_ptr<SpeechAnalysisDailyMetricsReportModel>;

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
