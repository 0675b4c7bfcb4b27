/*
 * Builds a profile's study report and fills its weeks on demand from the local records. GetAsync
 * posts Build to the main thread, which lays out the weeks from the first record to today and
 * reads the lifetime totals. GetWeeklyDataForReport then reads one week's days, levels and word
 * total, stores them on the week object shared with the report, and reuses them for five minutes.
 * A week also carries midpoints towards the days just outside it, read from the records for a
 * single week or from the loaded neighbours when all weeks are updated together.
 */
#include "dashboard/data/DailyMetrics.h"

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/data/ReportWeeks.h"
#include "platform/runtime/Errors.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model {

// Stamps the card with the current time. The statistics are stored in the order given, so the
// caller must pass the most recent first.
DailyReportCardModel::DailyReportCardModel(std::string id, int32_t level, int32_t lesson,
                                           Engine::TimeSpan studyDuration,
                                           std::vector<CategorizedStatistic> statsOrderedByMostRecent,
                                           int32_t completedActivityCount, int32_t learnedKeywordCount,
                                           int32_t spokenSentenceCount, int32_t learnedSongCount,
                                           int32_t readBookCount)
    : id(std::move(id)),
      level(level),
      lesson(lesson),
      studyDuration(studyDuration),
      generatedDate(Engine::DateTime::Now()),
      stats(std::move(statsOrderedByMostRecent)),
      completedActivityCount(completedActivityCount),
      learnedKeywordCount(learnedKeywordCount),
      spokenSentenceCount(spokenSentenceCount),
      learnedSongCount(learnedSongCount),
      readBookCount(readBookCount) {}

// The card is built on the first call and copied after that, so every copy carries the generated
// date of that first call. Its study duration is the minimum time span, which keeps it distinct
// from a card with zero minutes.
DailyReportCardModel DailyReportCardModel::Empty() {
  static const DailyReportCardModel empty("", 1, 1, Engine::TimeSpan::MinValue(), {}, 0, 0, 0, 0, 0);
  return empty;
}

}  // namespace VazDashboard::Model

namespace VazDashboard::Model::DailyMetrics {

// The total time is summed from the days, while the word count is taken as given: days of 10 and
// 15 minutes give 25 minutes whatever keywordCount says.
DailyMetricsDataModel::DailyMetricsDataModel(int32_t keywordCount, std::vector<DailyReportModel> dailyReports,
                                             std::vector<LevelReportModel> levelReports)
    : TotalTimeSpent(Engine::TimeSpan::Zero()),
      TotalKeywordCount(keywordCount),
      GeneratedDate(Engine::DateTime::Now()),
      dailyReports(std::move(dailyReports)),
      levelReports(std::move(levelReports)) {
  // The parameter of the same name has been moved from by now, so the loop must read the member
  // through this.
  for (const auto& day : this->dailyReports) TotalTimeSpent += day.Time;
}

// First and last mean position in the list, so the days must be stored in date order. A week
// without days counts as zero in this and the three methods below.
float DailyMetricsDataModel::FirstDayMinutes() const {
  return dailyReports.empty() ? 0.0f : static_cast<float>(dailyReports.front().Time.TotalMinutes());
}
float DailyMetricsDataModel::LastDayMinutes() const {
  return dailyReports.empty() ? 0.0f : static_cast<float>(dailyReports.back().Time.TotalMinutes());
}
int32_t DailyMetricsDataModel::FirstDayWordCount() const {
  return dailyReports.empty() ? 0 : dailyReports.front().Keywords;
}
int32_t DailyMetricsDataModel::LastDayWordCount() const {
  return dailyReports.empty() ? 0 : dailyReports.back().Keywords;
}

// Stores the midpoint between the day before the week and the week's first day: 30 minutes before
// and 10 on the first day give 20. Words are averaged as floats to keep halves, so 3 and 4 give
// 3.5.
void DailyMetricsDataModel::UpdatePreviousValues(Engine::TimeSpan previousTimeSpent,
                                                 int32_t previousWordCount) {
  PreviousTimeSpent = (static_cast<float>(previousTimeSpent.TotalMinutes()) + FirstDayMinutes()) / 2.0f;
  PreviousWordCount =
      (static_cast<float>(previousWordCount) + static_cast<float>(FirstDayWordCount())) / 2.0f;
}

// The same midpoint at the other end, between the week's last day and the day after it.
void DailyMetricsDataModel::UpdateNextValues(Engine::TimeSpan nextTimeSpent, int32_t nextWordCount) {
  NextTimeSpent = (static_cast<float>(nextTimeSpent.TotalMinutes()) + LastDayMinutes()) / 2.0f;
  NextWordCount = (static_cast<float>(nextWordCount) + static_cast<float>(LastDayWordCount())) / 2.0f;
}

DailyMetricsReportModel::DailyMetricsReportModel(ProfileProgramID id, Engine::DateTime from,
                                                 Engine::DateTime until,
                                                 std::vector<std::shared_ptr<DailyMetricsWeeklyModel>> weeks)
    : LifetimeTimeSpent(Engine::TimeSpan::Zero()),
      id(std::move(id)),
      from(from),
      until(until),
      weeks(std::move(weeks)) {
  // Sorts the member, not the moved-from parameter. Code that walks the weeks relies on this
  // order: index 0 is the newest, and a higher index is older.
  SortNewestFirst(this->weeks);
}

const std::shared_ptr<DailyMetricsReportModel>& DailyMetricsReportModel::Empty() {
  return EmptyReport<DailyMetricsReportModel, DailyMetricsWeeklyModel>();
}

// Every week must have its Data loaded, since the pointers are dereferenced unchecked. The oldest
// week keeps its previous values and the newest its next values, as they have no neighbour there.
// The order of the loop does not matter, because an update leaves the daily figures that the
// neighbours read untouched.
void DailyMetricsReportModel::UpdateAllWeeksPreviousAndNextValues() {
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    auto& data = *weeks[i]->Data;
    if (i + 1 < weeks.size()) {
      const auto& older = *weeks[i + 1]->Data;
      data.UpdatePreviousValues(Engine::TimeSpan::FromMinutes(older.LastDayMinutes()),
                                older.LastDayWordCount());
    }
    if (i > 0) {
      const auto& newer = *weeks[i - 1]->Data;
      data.UpdateNextValues(Engine::TimeSpan::FromMinutes(newer.FirstDayMinutes()),
                            newer.FirstDayWordCount());
    }
  }
}

}  // namespace VazDashboard::Model::DailyMetrics

namespace VazDashboard::Repository::DailyMetrics {

using Model::DailyReportModel;
using Model::LevelReportModel;
using Model::DailyMetrics::DailyMetricsWeeklyModel;

namespace {

// The program whose records a key counts; the all-programs toggle's id, which the weekly page
// keeps after a profile change, counts every program as a key without a program does.
std::optional<std::string> ProgramFilter(const ProfileProgramID& id) {
  auto program = id.ProgramID();
  if (program && *program == "AllPrograms") return std::nullopt;
  return program;
}

}  // namespace

// The programs list decides which level rows a week gets, and in what order.
LocalDailyMetricsReportDataSource::LocalDailyMetricsReportDataSource(
    std::shared_ptr<VeskData::IVeskData> data, Engine::DayOfWeek weekStart, std::vector<std::string> programs)
    : data(std::move(data)), weekStart(weekStart), programs(std::move(programs)) {}

// An absent from or until leaves that side open, which is how the lifetime totals are read.
// MaximumEventDuration goes along in minutes as the limit for a single event.
Engine::TimeSpan LocalDailyMetricsReportDataSource::Time(const ProfileProgramID& id,
                                                         std::optional<Engine::DateTime> from,
                                                         std::optional<Engine::DateTime> until,
                                                         const std::optional<std::string>& program) {
  return data->GetTimeSpent(id.ProfileID(), std::nullopt, program, from, until,
                            Engine::TimeSpan::FromMinutes(MaximumEventDuration));
}

int32_t LocalDailyMetricsReportDataSource::Words(const ProfileProgramID& id,
                                                 std::optional<Engine::DateTime> from,
                                                 std::optional<Engine::DateTime> until,
                                                 const std::optional<std::string>& program) {
  return data->GetWordsExposedCount(id.ProfileID(), std::nullopt, program, from, until);
}

// A profile without records gets a report of today, and its lifetime totals are not read.
// Otherwise the weeks are laid out here and their numbers are left to GetWeeklyDataForReport.
std::shared_ptr<DailyMetricsReportModel> LocalDailyMetricsReportDataSource::Build(
    const ProfileProgramID& id) {
  auto first = data->GetDateRange(id.ProfileID(), std::nullopt).first;
  if (!first) return Model::ReportOfToday<DailyMetricsReportModel, DailyMetricsWeeklyModel>(id, weekStart);
  // Converted to local time before the date is cut off, so the report starts on the user's
  // calendar day: at two hours ahead of UTC, a record of 23:30 UTC belongs to the next day.
  auto firstDay = first->ToLocalTime().Date();
  auto today = Engine::DateTime::Today();
  auto report = std::make_shared<DailyMetricsReportModel>(
      id, firstDay, today, Model::WeeksCovering<DailyMetricsWeeklyModel>(firstDay, today, weekStart));
  report->LifetimeKeywordCount = Words(id, std::nullopt, std::nullopt, ProgramFilter(id));
  report->LifetimeTimeSpent = Time(id, std::nullopt, std::nullopt, ProgramFilter(id));
  return report;
}

// Returns a task at once and does the reading in a later turn of the main thread. The completion
// source is captured by copy, and the copy completes the task returned here.
Engine::Task<std::shared_ptr<DailyMetricsReportModel>> LocalDailyMetricsReportDataSource::GetAsync(
    const ProfileProgramID& id) {
  Engine::TaskCompletionSource<std::shared_ptr<DailyMetricsReportModel>> done;
  // A copy of this source, so that a source gone before the turn comes touches nothing freed.
  Threading::MainThreadScheduler::EngineSynchronizationContext()->Post([self = *this, id, done]() mutable {
    try {
      done.SetResult(self.Build(id));
    } catch (...) {
      // Hands a failed read to whoever awaits the task; without this the exception would escape
      // into the posted callback's caller and the task would never complete.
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

// Reads on the calling thread and returns an already completed task. A bad index is thrown
// straight from the call instead of arriving through the task.
Engine::Task<std::shared_ptr<DailyMetricsDataModel>>
LocalDailyMetricsReportDataSource::GetWeeklyDataForReport(
    const std::shared_ptr<DailyMetricsReportModel>& report, int weekIndex) {
  // The negative test comes first because the cast would turn -1 into a huge unsigned number.
  if (weekIndex < 0 || static_cast<std::size_t>(weekIndex) >= report->WeeklyReports().size())
    throw Engine::ArgumentOutOfRangeException("weekIndex", std::to_string(weekIndex));
  auto& week = *report->WeeklyReports()[static_cast<std::size_t>(weekIndex)];
  // Data up to and including five minutes old is reused, and its age counts from the moment the
  // model was constructed. Older data is replaced by a new object, so holders of the old one keep
  // the old numbers.
  if (week.Data && Engine::DateTime::Now() - week.Data->GeneratedDate <= Engine::TimeSpan::FromMinutes(5))
    return Engine::Task<>::FromResult(week.Data);

  const auto& id = report->ID();
  const auto program = ProgramFilter(id);
  // One entry per day, each covering midnight up to but not including the next midnight. In a week
  // of seven days from Monday, a FirstDailyIndex of 2 gives five entries, Wednesday to Sunday.
  std::vector<DailyReportModel> days;
  // A week drawn from a later column (the one week of a report without records starts today)
  // has its days from that column on, so that each lies under its own day's label.
  for (auto d = week.From.AddDays(week.FirstDailyIndex); d < week.Until; d = d.AddDays(1))
    days.push_back({d, Time(id, d, d.AddDays(1), program), Words(id, d, d.AddDays(1), program), program});
  // Asked for the week as a whole instead of being added up from the days, unlike the time, which
  // the model sums itself.
  auto weekWords = Words(id, week.From, week.Until, program);
  // One row for each configured program, whatever program the key names, so the rows need not add
  // up to the filtered totals of the week.
  std::vector<LevelReportModel> levels;
  for (const auto& level : programs)
    levels.push_back(
        {Time(id, week.From, week.Until, level), Words(id, week.From, week.Until, level), level});
  auto numbers = std::make_shared<DailyMetricsDataModel>(weekWords, std::move(days), std::move(levels));
  // The week and the returned task share this object, so the neighbour values set below reach
  // both.
  week.Data = numbers;
  // A week that starts on or before the report's first day has no earlier day to average with and
  // keeps its previous values. For a report from 5 August, a week from 3 August is skipped, while
  // one from 10 August reads 9 August.
  if (week.From > report->From()) {
    auto d = week.From.AddDays(-1);
    numbers->UpdatePreviousValues(Time(id, d, d.AddDays(1), program), Words(id, d, d.AddDays(1), program));
  }
  if (week.Until < report->Until()) {
    // Until is exclusive, so it is itself the first day after the week: with an Until of 10 August
    // in a report up to 12 August, 10 August is read.
    auto d = week.Until;
    numbers->UpdateNextValues(Time(id, d, d.AddDays(1), program), Words(id, d, d.AddDays(1), program));
  }
  return Engine::Task<>::FromResult(numbers);
}

}  // namespace VazDashboard::Repository::DailyMetrics
