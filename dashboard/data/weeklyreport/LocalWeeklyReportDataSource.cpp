#include "dashboard/data/weeklyreport/LocalWeeklyReportDataSource.h"

#include <algorithm>

#include "core/storage/IStorage.h"
#include "dashboard/core/DateExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/NotImplementedTask.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationModel.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model::WeeklyReport {

Engine::DateTime ReportDayOfCurrentWeek(Engine::DayOfWeek reportDay) {
  return Extensions::DateExtensions::DayThisWeek(Engine::DateTime::Now(), reportDay).Date();
}

}  // namespace VazDashboard::Model::WeeklyReport

namespace VazDashboard::Repository::WeeklyReport {

using Engine::DateTime;
using Model::WeeklyReport::ReportDayOfCurrentWeek;

Engine::Task<Report> LocalWeeklyReportDataSource::GetAsync(const std::string& profileID) {
  const DateTime reportDate = ReportDayOfCurrentWeek(reportDay);
  const DateTime weekStart = reportDate.AddDays(-7);
  const int start = startLevel ? startLevel() : 0;
  int level = start > 0 ? start : 1;
  for (const auto& row :
       veskData->GetProgramCompletion(profileID, std::nullopt, std::nullopt, DateTime::Now())) {
    auto config = programs->Get(row.Program);
    if (!config) {
      Debug::LogWarning("Couldn't find program with ID: " + row.Program + " in registry.");
    } else if (row.TotalActivityCount == 0) {
      Debug::LogWarning("Program with ID: " + row.Program + " have zero activities.");
    } else if (static_cast<float>(row.CompletedActivityCount) / static_cast<float>(row.TotalActivityCount) >=
               completedProgramShare) {
      level = std::max(level, config->Order() + 1);
    }
  }
  const auto card = veskData->GetReportCard(profileID, weekStart, reportDate);
  const auto projection = veskData->GetProjectionCard(profileID, weekStart, reportDate);
  auto report = std::make_shared<WeeklyReportModel>(profileID);
  report->GeneratedDate = reportDate;
  report->ActivityCountAlgorithmScheduled = card.algoSheduledActivitiesCount;
  report->ActivityCountExposed = card.exposedActivitiesCount;
  report->ActivityCountUserScheduled = card.userSheduledActivitiesCount;
  report->WordCountAlgorithmScheduled = card.algoSheduledWordsCount;
  report->WordCountExposed = card.exposedWordsCount;
  report->WordCountSuccessful = card.successfulWordsCount;
  report->WordCountTested = card.TestedWordsCount;
  report->WordCountUserScheduled = card.userSheduledWordsCount;
  report->WordCountProjectionExposed = projection.exposedWordsCount;
  report->WordCountProjectionReview = projection.scheduledToReviewCount;
  report->WordCountProjectionTest = projection.scheduledToTestCount;
  report->Level = Engine::Format("{0}", level);
  return Engine::Task<>::FromResult(report);
}

Engine::Task<std::vector<Report>> LocalWeeklyReportDataSource::GetAllAsync() {
  return NotImplementedTask<std::vector<Report>>();
}

Engine::Task<void> LocalWeeklyReportDataSource::SaveWeeklyReport(Report) {
  return NotImplementedTask<void>();
}

}  // namespace VazDashboard::Repository::WeeklyReport
