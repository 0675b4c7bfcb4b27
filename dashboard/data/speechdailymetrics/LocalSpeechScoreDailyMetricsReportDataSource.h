#pragma once
// Speech score daily metrics report read from the learning records.
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/base/WeekSelection.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/data/speech/SpeechScoreRepository.h"
#include "dashboard/data/speechdailymetrics/ISpeechScoreDailyMetricsDataSource.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsDataModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::ProfileProgramID;

class LocalSpeechScoreDailyMetricsReportDataSource final
    : public ISpeechScoreDailyMetricsDataSource,
      public std::enable_shared_from_this<LocalSpeechScoreDailyMetricsReportDataSource> {
 public:
  static constexpr int ScoreCount = 100;

  LocalSpeechScoreDailyMetricsReportDataSource(
      std::shared_ptr<::VeskData::IVeskData> data, Engine::DayOfWeek weekStart,
      std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysis);

  // Reads the records in a later turn of the main thread, then the latest scores.
  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id) override;
  Engine::Task<std::vector<ReportPtr>> GetAllAsync() override;
  // On the calling thread, from the scores the latest report fetched; numbers younger than five
  // minutes are reused. ArgumentOutOfRangeException("weekIndex") past the weeks.
  Engine::Task<DataPtr> GetWeeklyDataForReport(const ReportPtr& report, int weekIndex) override;

 private:
  using Scores = std::vector<Model::SpeechAnalysis::SpeechScoreModel>;
  ReportPtr Build(const ProfileProgramID& id, std::optional<Engine::DateTime> begin,
                  const std::shared_ptr<const Scores>& scores) const;

  std::shared_ptr<::VeskData::IVeskData> data;
  Engine::DayOfWeek weekStart;
  std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysis;
  mutable std::mutex scoresMutex;
  std::shared_ptr<const Scores> scores = std::make_shared<const Scores>();  // replaced whole
};

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
