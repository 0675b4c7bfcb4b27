#pragma once
// One week of a child's speech report: its dates and, once loaded, its daily numbers, which the
// speech progress tab reads while another thread may replace them.
#include <cstdint>
#include <memory>
#include <mutex>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/WeekSelection.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsDataModel.h"
#include "platform/runtime/DateTime.h"
#include "speech/score/SpeechScore.h"

namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {

// One week [From, Until); its numbers are replaced whole, so a reader on another thread sees the
// old numbers or the new ones.
class SpeechAnalysisDailyMetricsWeeklyModel {
 public:
  Engine::DateTime From, Until;
  int32_t FirstDailyIndex = 0;
  std::shared_ptr<SpeechAnalysisDailyMetricsDataModel> Data() const {
    std::lock_guard lock(mutex);
    return data;
  }
  void SetData(std::shared_ptr<SpeechAnalysisDailyMetricsDataModel> value) {
    std::lock_guard lock(mutex);
    data = std::move(value);
  }

 private:
  mutable std::mutex mutex;
  std::shared_ptr<SpeechAnalysisDailyMetricsDataModel> data;  // none until computed
};

}  // namespace VazDashboard::Model::SpeechAnalysisDailyMetrics

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel;

using WeekPtr = std::shared_ptr<SpeechAnalysisDailyMetricsWeeklyModel>;

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
