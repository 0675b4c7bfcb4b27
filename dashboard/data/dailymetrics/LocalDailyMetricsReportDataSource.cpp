/*
 * Turns the learning records of one profile into a report of study time and words, week by week.
 * Build lays out the weeks and the lifetime totals but reads no week's numbers;
 * GetWeeklyDataForReport fills one week when it is asked for and stores the result in the report
 * itself, which then acts as a five-minute cache. Day, week, level and lifetime figures all come
 * through Time and Words, so one event cap and one way of naming a program apply throughout.
 */
#include "dashboard/data/dailymetrics/LocalDailyMetricsReportDataSource.h"

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/data/base/ReportWeeks.h"
#include "dashboard/data/dailymetrics/DailyMetricsDataModel.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportModel.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"
#include "dashboard/data/dailymetrics/DailyReportModel.h"
#include "platform/runtime/Errors.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::DailyMetrics {

using Model::DailyReportModel;
using Model::LevelReportModel;
using Model::DailyMetrics::DailyMetricsWeeklyModel;

}  // namespace VazDashboard::Repository::DailyMetrics

namespace VazDashboard::Repository::DailyMetrics {
namespace {

// The program whose records a key counts; the all-programs toggle's id, which the weekly page
// keeps after a profile change, counts every program as a key without a program does.
std::optional<std::string> ProgramFilter(const ProfileProgramID& id) {
  auto program = id.ProgramID();
  if (program && *program == "AllPrograms") return std::nullopt;
  return program;
}

}  // namespace
}  // namespace VazDashboard::Repository::DailyMetrics

namespace VazDashboard::Repository::DailyMetrics {

LocalDailyMetricsReportDataSource::LocalDailyMetricsReportDataSource(
    std::shared_ptr<::VeskData::IVeskData> data, Engine::DayOfWeek weekStart,
    std::vector<std::string> programs)
    : data(std::move(data)), weekStart(weekStart), programs(std::move(programs)) {}

// The program is an argument rather than taken from the id, because the level loop asks for
// programs other than the key's. With both bounds null it gives the lifetime total. An event of 45
// minutes adds 30.
Engine::TimeSpan LocalDailyMetricsReportDataSource::Time(const ProfileProgramID& id,
                                                         std::optional<Engine::DateTime> from,
                                                         std::optional<Engine::DateTime> until,
                                                         const std::optional<std::string>& program) {
  return data->GetTimeSpent(id.ProfileID(), std::nullopt, program, from, until,
                            Engine::TimeSpan::FromMinutes(MaximumEventDuration));
}

// Takes the same bounds and program as Time, so that a time and a word count shown side by side
// cover the same span. No cap applies here.
int32_t LocalDailyMetricsReportDataSource::Words(const ProfileProgramID& id,
                                                 std::optional<Engine::DateTime> from,
                                                 std::optional<Engine::DateTime> until,
                                                 const std::optional<std::string>& program) {
  return data->GetWordsExposedCount(id.ProfileID(), std::nullopt, program, from, until);
}

std::shared_ptr<DailyMetricsReportModel> LocalDailyMetricsReportDataSource::Build(
    const ProfileProgramID& id) {
  // Only the profile is passed, not the key's program, so the report spans the same weeks
  // whichever program is chosen.
  auto first = data->GetDateRange(id.ProfileID(), std::nullopt).first;
  if (!first) return Model::ReportOfToday<DailyMetricsReportModel, DailyMetricsWeeklyModel>(id, weekStart);
  // Converted to local time before the date is cut: 20:00 UTC on the 1st is 05:00 on the 2nd at
  // UTC+9, and the report must start on the 2nd.
  auto firstDay = first->ToLocalTime().Date();
  auto today = Engine::DateTime::Today();
  auto report = std::make_shared<DailyMetricsReportModel>(
      id, firstDay, today, Model::WeeksCovering<DailyMetricsWeeklyModel>(firstDay, today, weekStart));
  // Open bounds on both sides, but still the key's program, so the totals match the filter of the
  // weekly numbers.
  report->LifetimeKeywordCount = Words(id, std::nullopt, std::nullopt, ProgramFilter(id));
  report->LifetimeTimeSpent = Time(id, std::nullopt, std::nullopt, ProgramFilter(id));
  return report;
}

// The posted lambda owns copies of the id and of the completion source, since the caller's
// reference may be gone by then. Whatever Build throws goes into the task, where the awaiting
// caller sees it, and not into the scheduler's turn.
Engine::Task<std::shared_ptr<DailyMetricsReportModel>> LocalDailyMetricsReportDataSource::GetAsync(
    const ProfileProgramID& id) {
  Engine::TaskCompletionSource<std::shared_ptr<DailyMetricsReportModel>> done;
  // A copy of this source, so that a source gone before the turn comes touches nothing freed.
  Threading::MainThreadScheduler::EngineSynchronizationContext()->Post([self = *this, id, done]() mutable {
    try {
      done.SetResult(self.Build(id));
    } catch (...) {
      done.SetException(std::current_exception());
    }
  });
  return done.Task();
}

Engine::Task<std::vector<std::shared_ptr<DailyMetricsReportModel>>>
LocalDailyMetricsReportDataSource::GetAllAsync() {
  return Engine::Task<>::FromException<std::vector<std::shared_ptr<DailyMetricsReportModel>>>(
      std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
}

Engine::Task<std::shared_ptr<DailyMetricsDataModel>>
LocalDailyMetricsReportDataSource::GetWeeklyDataForReport(
    const std::shared_ptr<DailyMetricsReportModel>& report, int weekIndex) {
  // Thrown from the call itself, not carried by the task. With three weeks, indexes 0 to 2 pass;
  // -1 and 3 throw.
  if (weekIndex < 0 || static_cast<std::size_t>(weekIndex) >= report->WeeklyReports().size())
    throw Engine::ArgumentOutOfRangeException("weekIndex", std::to_string(weekIndex));
  // A reference into the report: setting Data below is what makes the cache.
  auto& week = *report->WeeklyReports()[static_cast<std::size_t>(weekIndex)];
  // The same shared object is handed out again up to an age of exactly five minutes. After that a
  // new object takes its place, and holders of the old one keep the old numbers.
  if (week.Data && Engine::DateTime::Now() - week.Data->GeneratedDate <= Engine::TimeSpan::FromMinutes(5))
    return Engine::Task<>::FromResult(week.Data);

  const auto& id = report->ID();
  const auto program = ProgramFilter(id);
  std::vector<DailyReportModel> days;
  // A week drawn from a later column (the one week of a report without records starts today)
  // has its days from that column on, so that each lies under its own day's label.
  for (auto d = week.From.AddDays(week.FirstDailyIndex); d < week.Until; d = d.AddDays(1))
    days.push_back({d, Time(id, d, d.AddDays(1), program), Words(id, d, d.AddDays(1), program), program});
  // Asked of the records for the whole week, from its first column, and not added up from the days
  // above.
  auto weekWords = Words(id, week.From, week.Until, program);
  std::vector<LevelReportModel> levels;
  // One entry per configured program, in that order and whatever the key's filter; a program
  // without study keeps its entry.
  for (const auto& level : programs)
    levels.push_back(
        {Time(id, week.From, week.Until, level), Words(id, week.From, week.Until, level), level});
  auto numbers = std::make_shared<DailyMetricsDataModel>(weekWords, std::move(days), std::move(levels));
  week.Data = numbers;
  // The day before the week is read only when the report reaches back that far. For a week from
  // the 8th it is the 7th.
  if (week.From > report->From()) {
    auto d = week.From.AddDays(-1);
    numbers->UpdatePreviousValues(Time(id, d, d.AddDays(1), program), Words(id, d, d.AddDays(1), program));
  }
  // Until is the first day after the week, as the day loop above stops before it, so it is itself
  // the next day to read.
  if (week.Until < report->Until()) {
    auto d = week.Until;
    numbers->UpdateNextValues(Time(id, d, d.AddDays(1), program), Words(id, d, d.AddDays(1), program));
  }
  return Engine::Task<>::FromResult(numbers);
}

}  // namespace VazDashboard::Repository::DailyMetrics
