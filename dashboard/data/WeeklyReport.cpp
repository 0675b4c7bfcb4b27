/*
 * Finds the report day of the current week, builds weekly reports for a profile and decides when
 * they are shown. The local source takes its counts from the learning records, while the random
 * one invents them from a seed and keeps them. Both stamp a report with the report day at
 * midnight, and the notification service compares its stored read date with that same day. The
 * display service asks the notification service first, then fetches through the repository and
 * hands the report to a callback.
 */
#include "dashboard/data/WeeklyReport.h"

#include <algorithm>

#include "core/storage/IStorage.h"
#include "dashboard/core/DateExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/ProfileProgramID.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model::WeeklyReport {

// The clock is read on each call, so the result moves on by itself when a new report day comes.
// Date() drops the time of day: read dates are kept at midnight too, and a report day with a time
// in it would count as later than a report read that same day.
Engine::DateTime ReportDayOfCurrentWeek(Engine::DayOfWeek reportDay) {
  return Extensions::DateExtensions::DayThisWeek(Engine::DateTime::Now(), reportDay).Date();
}

}  // namespace VazDashboard::Model::WeeklyReport

namespace VazDashboard::Repository::WeeklyReport {

using Engine::DateTime;
using Model::WeeklyReport::ReportDayOfCurrentWeek;

// Gives back a failed task instead of throwing, so the error reaches whoever consumes the task, as
// with any other failed request.
template <class T>
static Engine::Task<T> NotImplemented() {
  return Engine::Task<>::FromException<T>(std::make_exception_ptr(
      Engine::NotImplementedException("The method or operation is not implemented.")));
}

Engine::Task<Report> LocalWeeklyReportDataSource::GetAsync(const std::string& profileID) {
  const DateTime reportDate = ReportDayOfCurrentWeek(reportDay);
  // The report covers the seven days leading up to the report day, not the days since it. With a
  // report day on the 15th, both cards below are asked for the 8th to the 15th.
  const DateTime weekStart = reportDate.AddDays(-7);
  const int start = startLevel ? startLevel() : 0;
  // A missing callback and a level of 0 or less both end up as level 1, so the level is at least
  // 1.
  int level = start > 0 ? start : 1;
  // Completion is read up to this moment, unlike the cards, so a program finished after the report
  // day already raises the level.
  for (const auto& row :
       veskData->GetProgramCompletion(profileID, std::nullopt, std::nullopt, DateTime::Now())) {
    auto config = programs->Get(row.Program);
    if (!config) {
      Debug::LogWarning("Couldn't find program with ID: " + row.Program + " in registry.");
    } else if (row.TotalActivityCount == 0) {
      // Caught before the division below, which has no meaningful share for a total of zero.
      Debug::LogWarning("Program with ID: " + row.Program + " have zero activities.");
    } else if (static_cast<float>(row.CompletedActivityCount) / static_cast<float>(row.TotalActivityCount) >=
               completedProgramShare) {
      // Finishing a program puts the child on the level after that program's order. Taking the
      // maximum makes the row order irrelevant and keeps the start level as a floor: with a start
      // level of 2, finished programs of orders 1 and 3 give max(2, 2, 4) = 4.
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
  return NotImplemented<std::vector<Report>>();
}
Engine::Task<void> LocalWeeklyReportDataSource::SaveWeeklyReport(Report) { return NotImplemented<void>(); }
Engine::Task<std::vector<Report>> RandomWeeklyReportDataSource::GetAllAsync() {
  return NotImplemented<std::vector<Report>>();
}

// Inclusive at both ends.
static int64_t Between(int low, int high) { return Engine::Random::Range(low, high + 1); }

// Returns the kept report while it is dated on or after the current report day, otherwise makes a
// new one and replaces the old. Callers share the kept object, so a change made through one
// pointer is seen by the others.
Engine::Task<Report> RandomWeeklyReportDataSource::GetAsync(const std::string& profileID) {
  const DateTime reportDate = ReportDayOfCurrentWeek(reportDay);
  if (auto found = cache.find(profileID);
      found != cache.end() && found->second && found->second->GeneratedDate >= reportDate)
    return Engine::Task<>::FromResult(found->second);

  // Seeding by profile and report day gives the same numbers again in the same week, even with an
  // empty cache. The draws below must keep their order, since each one depends on those before it.
  Engine::Random::InitState(static_cast<int>(Model::ProfileProgramID::TextHash(profileID) +
                                             static_cast<uint32_t>(reportDate.DayOfYear())));
  using Model::WeeklyReport::WeeklyProgramProgressModel;
  using Model::WeeklyReport::WeeklyProgramProgressStatus;
  std::vector<WeeklyProgramProgressModel> programs = {
      {"rhyme"}, {"zentri"}, {"kivotalk"}, {"kivosound"}, {"kivoread"}};
  const int m = static_cast<int>(Between(0, 4));
  // Drawn from m upwards, so the started programs reach at least as far as the completed ones.
  // With m = 1 and s = 3 the first two are completed, the next two started and the last not
  // started, which gives level 2.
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
  // The scheduled counts are drawn first because they cap this one: a = 4 and b = 3 allow 0 to 7.
  // Exposed words and successful words are capped in the same way.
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
  // A saved report replaces the kept one, but GetAsync returns it only while its GeneratedDate is
  // not before the current report day. A null report is ignored.
  if (report) cache[report->ID()] = report;
  return Engine::Task<>::CompletedTask();
}

}  // namespace VazDashboard::Repository::WeeklyReport

namespace VazDashboard::Services {

using Model::WeeklyReport::WeeklyReportNotificationModel;

bool WeeklyReportNotificationService::TryRead(const std::string& profileID,
                                              WeeklyReportNotificationModel& entry) {
  // An empty id counts as nothing stored, and the storage is not asked for it.
  return !profileID.empty() && storage->TryGetData(profileID, entry);
}

// The entry is filed under its own ID, so callers set that before they come here.
void WeeklyReportNotificationService::Store(const WeeklyReportNotificationModel& entry) {
  storage->SetData(entry.ID, false, entry);
  storage->Save();
}

bool WeeklyReportNotificationService::DisplayedWeeklyReportToday(const std::string& profileID) {
  WeeklyReportNotificationModel entry;
  return TryRead(profileID, entry) && entry.ReadDate >= Engine::DateTime::Now().Date();
}

// A report of no profile (shown before the host posts the id) is not remembered.
void WeeklyReportNotificationService::SetDisplayedWeeklyReport(const std::string& profileID) {
  if (profileID.empty()) return;
  WeeklyReportNotificationModel entry;
  if (!TryRead(profileID, entry)) entry = WeeklyReportNotificationModel(profileID);
  // Only the date changes below; a hide choice already stored for the profile is kept.
  entry.ID = profileID;
  entry.ReadDate = Engine::DateTime::Now().Date();
  Store(entry);
}

void WeeklyReportNotificationService::HideUntilNextWeek(const std::string& profileID, bool hide) {
  if (profileID.empty()) return;
  WeeklyReportNotificationModel entry;
  if (!TryRead(profileID, entry)) entry = WeeklyReportNotificationModel(profileID);
  entry.ID = profileID;
  entry.HideUntilNextWeek = hide;
  Store(entry);
}

// Shows the report unless hiding was chosen and the report was read on or after this week's report
// day. With Monday as report day, a report read and hidden on Wednesday stays away until the next
// Monday, when the read date falls before the new report day. An entry hidden without ever being
// read has the minimum date and is still shown.
bool WeeklyReportNotificationService::ShouldDisplayWeeklyReport(const std::string& profileID) {
  WeeklyReportNotificationModel entry;
  if (!TryRead(profileID, entry)) return true;
  if (!entry.HideUntilNextWeek) return true;
  return entry.ReadDate < Model::WeeklyReport::ReportDayOfCurrentWeek(reportDay);
}

void DefaultWeeklyReportService::DisplayIfReady(const std::string& profileID) {
  if (notifications->ShouldDisplayWeeklyReport(profileID)) Display(profileID);
}

void DefaultWeeklyReportService::Display(const std::string& profileID) {
  // Copied so that the callback does not need this service to be alive when the task finishes.
  auto action = display;
  ExecuteAsync(repository->GetWeeklyReport(profileID),
               [action](const Repository::WeeklyReport::Report& report) {
                 if (action) action(report);
               });
}

}  // namespace VazDashboard::Services
