#pragma once
// The source of a child's speech numbers per day (sentences spoken, accuracy), loaded a week at a
// time for the speech analysis page's progress tab.
#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/base/WeekSelection.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsDataModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::ProfileProgramID;
using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsReportModel;

class ISpeechScoreDailyMetricsDataSource
    : public IDataSource<SpeechAnalysisDailyMetricsReportModel, ProfileProgramID> {
 public:
  // The numbers of the week at `weekIndex`, stored into that week.
  virtual Engine::Task<DataPtr> GetWeeklyDataForReport(const ReportPtr& report, int weekIndex) = 0;
};

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
