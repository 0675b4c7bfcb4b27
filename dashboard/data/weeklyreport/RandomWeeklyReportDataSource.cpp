#include "dashboard/data/weeklyreport/RandomWeeklyReportDataSource.h"

#include <algorithm>

#include "core/storage/IStorage.h"
#include "dashboard/core/DateExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/NotImplementedTask.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/weeklyreport/WeeklyProgramProgressModel.h"
#include "dashboard/data/weeklyreport/WeeklyProgramProgressStatus.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationModel.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::WeeklyReport {

using Engine::DateTime;
using Model::WeeklyReport::ReportDayOfCurrentWeek;

Engine::Task<std::vector<Report>> RandomWeeklyReportDataSource::GetAllAsync() {
  return NotImplementedTask<std::vector<Report>>();
}

// Inclusive at both ends.
static int64_t Between(int low, int high) { return Engine::Random::Range(low, high + 1); }

Engine::Task<Report> RandomWeeklyReportDataSource::GetAsync(const std::string& profileID) {
  const DateTime reportDate = ReportDayOfCurrentWeek(reportDay);
  if (auto found = cache.find(profileID);
      found != cache.end() && found->second && found->second->GeneratedDate >= reportDate)
    return Engine::Task<>::FromResult(found->second);

  Engine::Random::InitState(static_cast<int>(Model::ProfileProgramID::TextHash(profileID) +
                                             static_cast<uint32_t>(reportDate.DayOfYear())));
  using Model::WeeklyReport::WeeklyProgramProgressModel;
  using Model::WeeklyReport::WeeklyProgramProgressStatus;
  std::vector<WeeklyProgramProgressModel> programs = {
      {"rhyme"}, {"zentri"}, {"kivotalk"}, {"kivosound"}, {"kivoread"}};
  const int m = static_cast<int>(Between(0, 4));
  const int s = static_cast<int>(Between(m, 4));
  for (int i = 0; i < 5; ++i) {
    if (s >= i) programs[i].Status = WeeklyProgramProgressStatus::Started;
    if (m >= i) programs[i].Status = WeeklyProgramProgressStatus::Completed;
  }
  int level = 0;
  while (level < 5 && programs[level].Status == WeeklyProgramProgressStatus::Completed) ++level;
  level = std::max(level, 1);

  auto report = std::make_shared<WeeklyReportModel>(profileID);
  const int64_t a = Between(0, 10), b = Between(0, 10), c = Between(0, 10), d = Between(0, 10);
  const int64_t t = Between(0, 20);
  report->ActivityCountAlgorithmScheduled = a;
  report->ActivityCountUserScheduled = b;
  report->WordCountAlgorithmScheduled = c;
  report->WordCountUserScheduled = d;
  report->WordCountTested = t;
  report->ActivityCountExposed = Between(0, static_cast<int>(a + b));
  report->WordCountExposed = Between(0, static_cast<int>(c + d));
  report->WordCountProjectionExposed = Between(0, 20);
  report->WordCountProjectionReview = Between(0, 20);
  report->WordCountProjectionTest = Between(0, 20);
  report->WordCountSuccessful = Between(0, static_cast<int>(t));
  report->GeneratedDate = reportDate;
  report->Level = Engine::Format("{0}", level);
  cache[profileID] = report;
  return Engine::Task<>::FromResult(report);
}

Engine::Task<void> RandomWeeklyReportDataSource::SaveWeeklyReport(Report report) {
  if (report) cache[report->ID()] = report;
  return Engine::Task<>::CompletedTask();
}

}  // namespace VazDashboard::Repository::WeeklyReport
