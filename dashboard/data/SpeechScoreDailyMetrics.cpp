/*
 * Turns a child's latest scores into weeks of daily speaking figures, in two steps. GetAsync reads
 * the first record's date, fetches the scores, keeps that list under scoresMutex and builds a
 * report whose weeks carry no numbers yet. GetWeeklyDataForReport then fills one week from the
 * kept list and stores the result in the week, so GetAsync has to come first: before it the list
 * is empty. The repository runs the second step on a pool thread and posts the week again
 * afterwards, which makes the mapped live values read the new numbers. Scores come in as fractions
 * and leave as percentages.
 */
#include "dashboard/data/SpeechScoreDailyMetrics.h"

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/ReportWeeks.h"
#include "platform/runtime/Errors.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {

// The parameter has been moved from by the time the body runs, so the body must read this->scores;
// the plain name would mean the emptied parameter.
SpeechAnalysisDailyReportModel::SpeechAnalysisDailyReportModel(Engine::DateTime date,
                                                               std::vector<SpeechScoreModel> scores)
    : date(date), scores(std::move(scores)) {
  // Leaves avgAccuracy at its initial 0 and avoids dividing by a size of 0.
  if (this->scores.empty()) return;
  float sum = 0;
  // Scores of 0.7 and 0.5 add up to 120, which gives a mean of 60.
  for (const auto& s : this->scores) sum += s.Score * 100.0f;
  avgAccuracy = sum / static_cast<float>(this->scores.size());
}

// GeneratedDate records when the numbers were made; GetWeeklyDataForReport compares it with the
// current time to decide whether they may be reused.
SpeechAnalysisDailyMetricsDataModel::SpeechAnalysisDailyMetricsDataModel(
    std::vector<SpeechAnalysisDailyReportModel> dailyReports)
    : GeneratedDate(Engine::DateTime::Now()), dailyReports(std::move(dailyReports)) {
  float accuracies = 0;
  for (const auto& day : this->dailyReports) {
    TotalSpeechCount += static_cast<int32_t>(day.SpeechScoreModels().size());
    accuracies += day.AvgAccuracy();
  }
  // This is a mean of daily means, so a day with ten sentences weighs as much as a day with one.
  // With 60 on one day of seven and silence on the rest, the result is 60 / 7, about 8.57. A count
  // above 0 also proves that there is at least one day, so the divisor cannot be 0.
  if (TotalSpeechCount > 0) TotalAccuracy = accuracies / static_cast<float>(this->dailyReports.size());
}

// GetWeeklyDataForReport adds days in calendar order, so the front is the week's earliest day and
// the back its latest.
int32_t SpeechAnalysisDailyMetricsDataModel::FirstDaySpeechCount() const {
  return dailyReports.empty() ? 0 : static_cast<int32_t>(dailyReports.front().SpeechScoreModels().size());
}
int32_t SpeechAnalysisDailyMetricsDataModel::LastDaySpeechCount() const {
  return dailyReports.empty() ? 0 : static_cast<int32_t>(dailyReports.back().SpeechScoreModels().size());
}
float SpeechAnalysisDailyMetricsDataModel::FirstDayAccuracy() const {
  return dailyReports.empty() ? 0.0f : dailyReports.front().AvgAccuracy();
}
float SpeechAnalysisDailyMetricsDataModel::LastDayAccuracy() const {
  return dailyReports.empty() ? 0.0f : dailyReports.back().AvgAccuracy();
}

// The count is truncated to a whole number: 3 from the older week and 4 on this week's first day
// give 3.5, stored as 3. Accuracies keep their fraction, so 20 and 50 give 35. Until this is
// called the optionals stay empty, which differs from a value of 0.
void SpeechAnalysisDailyMetricsDataModel::UpdatePreviousValues(int32_t previousSpeechCount,
                                                               float previousAccuracy) {
  PreviousSpeechCount =
      static_cast<int32_t>((static_cast<float>(previousSpeechCount) + FirstDaySpeechCount()) / 2.0f);
  PreviousAccuracy = (previousAccuracy + FirstDayAccuracy()) / 2.0f;
}

void SpeechAnalysisDailyMetricsDataModel::UpdateNextValues(int32_t nextSpeechCount, float nextAccuracy) {
  NextSpeechCount = static_cast<int32_t>((static_cast<float>(nextSpeechCount) + LastDaySpeechCount()) / 2.0f);
  NextAccuracy = (nextAccuracy + LastDayAccuracy()) / 2.0f;
}

// Sorting here fixes the meaning of a week index for the rest of the code: 0 is the newest week
// and index + 1 is the week before.
SpeechAnalysisDailyMetricsReportModel::SpeechAnalysisDailyMetricsReportModel(ProfileProgramID id,
                                                                             Engine::DateTime from,
                                                                             Engine::DateTime until,
                                                                             std::vector<WeekPtr> weeks)
    : id(std::move(id)), from(from), until(until), weeks(std::move(weeks)) {
  SortNewestFirst(this->weeks);
}

// The same instance is handed out each time, so a lifetime figure written into it would show
// wherever it is held.
const std::shared_ptr<SpeechAnalysisDailyMetricsReportModel>& SpeechAnalysisDailyMetricsReportModel::Empty() {
  return EmptyReport<SpeechAnalysisDailyMetricsReportModel, SpeechAnalysisDailyMetricsWeeklyModel>();
}

// Both sides of a week boundary get the same value. If the older week ends with 4 sentences and
// the newer one starts with 2, the older week's next count and the newer week's previous count
// both become 3. The order of the loop does not matter, because the daily figures it reads are not
// the fields it writes.
void SpeechAnalysisDailyMetricsReportModel::UpdateAllWeeksPreviousAndNextValues() {
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    auto data = weeks[i]->Data();
    // A week without numbers is skipped, and its neighbours keep that side unset.
    if (!data) continue;
    if (i + 1 < weeks.size())
      if (auto older = weeks[i + 1]->Data())
        data->UpdatePreviousValues(older->LastDaySpeechCount(), older->LastDayAccuracy());
    if (i > 0)
      if (auto newer = weeks[i - 1]->Data())
        data->UpdateNextValues(newer->FirstDaySpeechCount(), newer->FirstDayAccuracy());
  }
}

}  // namespace VazDashboard::Model::SpeechAnalysisDailyMetrics

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::Data::MutableLiveData;
using Model::Data::Transformations;
using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyReportModel;

LocalSpeechScoreDailyMetricsReportDataSource::LocalSpeechScoreDailyMetricsReportDataSource(
    std::shared_ptr<VeskData::IVeskData> data, Engine::DayOfWeek weekStart,
    std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysis)
    : data(std::move(data)), weekStart(weekStart), speechAnalysis(std::move(speechAnalysis)) {}

// Expects a non-null list. The date passed in counts only when there are no scores; otherwise the
// oldest score replaces it, so records older than the fetched scores add no weeks.
ReportPtr LocalSpeechScoreDailyMetricsReportDataSource::Build(
    const ProfileProgramID& id, std::optional<Engine::DateTime> begin,
    const std::shared_ptr<const Scores>& fetched) const {
  // Despite their name, the lifetime figures cover just the fetched list, at most ScoreCount
  // sentences.
  int32_t lifetimeCount = 0;
  float lifetimeAccuracy = 0;
  if (!fetched->empty()) {
    begin = fetched->back().DateTime;  // the oldest of the newest-first list
    float sum = 0;
    for (const auto& s : *fetched) sum += s.Score * 100.0f;
    lifetimeCount = static_cast<int32_t>(fetched->size());
    lifetimeAccuracy = sum / static_cast<float>(fetched->size());
  }
  ReportPtr report;
  // Still unset here means that there is neither a score nor a record to start from.
  if (!begin) {
    report =
        Model::ReportOfToday<SpeechAnalysisDailyMetricsReportModel, SpeechAnalysisDailyMetricsWeeklyModel>(
            id, weekStart);
  } else {
    auto firstDay = begin->Date();
    auto today = Engine::DateTime::Today();
    report = std::make_shared<SpeechAnalysisDailyMetricsReportModel>(
        id, firstDay, today,
        Model::WeeksCovering<SpeechAnalysisDailyMetricsWeeklyModel>(firstDay, today, weekStart));
  }
  report->LifetimeSpeechCount = lifetimeCount;
  report->LifetimeAccuracy = lifetimeAccuracy;
  return report;
}

Engine::Task<ReportPtr> LocalSpeechScoreDailyMetricsReportDataSource::GetAsync(const ProfileProgramID& id) {
  Engine::TaskCompletionSource<ReportPtr> done;
  // The posted work and the continuation hold only a weak pointer, so a pending request does not
  // keep the source alive; if the source goes away first, the task fails instead of staying open.
  std::weak_ptr<LocalSpeechScoreDailyMetricsReportDataSource> weak = weak_from_this();
  Threading::MainThreadScheduler::EngineSynchronizationContext()->Post([weak, id, done]() mutable {
    auto self = weak.lock();
    if (!self)
      return done.SetException(
          std::make_exception_ptr(Engine::InvalidOperationException("The speech metrics source is gone.")));
    // An exception that escaped this callback would leave the caller's task unfinished, so it is
    // passed on through the task. The continuation needs its own try block because it runs after
    // this one has been left.
    try {
      std::optional<Engine::DateTime> begin;
      if (auto first = self->data->GetDateRange(id.ProfileID(), std::nullopt).first)
        begin = first->ToLocalTime();
      self->speechAnalysis->GetMostRecentAsync(id.ProfileID().value_or(""), ScoreCount)
          .ContinueWith([weak, id, begin, done](
                            Engine::Task<std::vector<Model::SpeechAnalysis::SpeechScoreModel>> got) mutable {
            try {
              // Result() throws the fetch's own exception if it failed, so the caller sees the
              // original type and the kept scores stay as they were.
              auto fetched = std::make_shared<const Scores>(got.Result());
              auto self = weak.lock();
              if (!self) throw Engine::InvalidOperationException("The speech metrics source is gone.");
              {
                // The lock covers just the pointer swap; building the report works on the local
                // pointer and needs no lock.
                std::lock_guard lock(self->scoresMutex);
                self->scores = fetched;
              }
              done.SetResult(self->Build(id, begin, fetched));
            } catch (...) {
              done.SetException(std::current_exception());
            }
          });
    } catch (...) {
      done.SetException(std::current_exception());
    }
  });
  return done.Task();
}

// The failure travels in the returned task, so a caller meets it on reading the result and not at
// the call.
Engine::Task<std::vector<ReportPtr>> LocalSpeechScoreDailyMetricsReportDataSource::GetAllAsync() {
  return Engine::Task<>::FromException<std::vector<ReportPtr>>(
      std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
}

Engine::Task<DataPtr> LocalSpeechScoreDailyMetricsReportDataSource::GetWeeklyDataForReport(
    const ReportPtr& report, int weekIndex) {
  // The negative case is tested first, since a negative index cast to size_t would become a huge
  // number. The exception leaves the call directly and not through a task.
  if (weekIndex < 0 || static_cast<std::size_t>(weekIndex) >= report->WeeklyReports().size())
    throw Engine::ArgumentOutOfRangeException("weekIndex", std::to_string(weekIndex));
  auto& week = *report->WeeklyReports()[static_cast<std::size_t>(weekIndex)];
  if (auto data = week.Data();
      data && Engine::DateTime::Now() - data->GeneratedDate <= Engine::TimeSpan::FromMinutes(5))
    return Engine::Task<>::FromResult(data);
  std::shared_ptr<const Scores> list;
  {
    // Copying the pointer under the lock is enough: the list behind it is const, and a later
    // GetAsync swaps in a new list without touching this one.
    std::lock_guard lock(scoresMutex);
    list = scores;
  }
  std::vector<SpeechAnalysisDailyReportModel> days;
  // A week drawn from a later column (the one week of a report without records starts today)
  // has its days from that column on, so that each lies under its own day's label.
  for (auto d = week.From.AddDays(week.FirstDailyIndex); d < week.Until; d = d.AddDays(1)) {
    // A day without scores still gets an entry with an empty list; these entries are what lowers
    // the week's mean accuracy.
    Scores ofDay;
    for (const auto& s : *list)
      if (s.DateTime.Date() == d.Date()) ofDay.push_back(s);
    days.emplace_back(d, std::move(ofDay));
  }
  auto numbers = std::make_shared<SpeechAnalysisDailyMetricsDataModel>(std::move(days));
  // The week has to hold its numbers before the task completes, because the repository posts the
  // week, not this result, and the live values read Data() from it.
  week.SetData(numbers);
  return Engine::Task<>::FromResult(numbers);
}

// Within the initializers, source names the parameter, so the lambda captures a shared pointer of
// its own and never refers to the repository object.
SpeechScoreDailyMetricsReportRepository::SpeechScoreDailyMetricsReportRepository(
    std::shared_ptr<ISpeechScoreDailyMetricsDataSource> source)
    : BaseRepository(source),
      source(source),
      selection(std::make_shared<
                WeekSelection<SpeechAnalysisDailyMetricsReportModel, SpeechAnalysisDailyMetricsWeeklyModel>>(
          SpeechAnalysisDailyMetricsReportModel::Empty(),
          [source](const ReportPtr& current, int index,
                   const std::shared_ptr<MutableLiveData<WeekPtr>>& target) {
            auto week = current->WeeklyReports()[static_cast<std::size_t>(index)];
            ExecuteAsync(Engine::Task<>::Run([source, current, index] {
                           return source->GetWeeklyDataForReport(current, index);
                         }),
                         [target, week](const DataPtr&) { target->PostValue(week); });
          })) {}

// Asks the source directly instead of going through BaseRepository::GetAsync, so each choice of a
// profile loads a new report.
Engine::Task<> SpeechScoreDailyMetricsReportRepository::SetSelectedProfileProgramID(
    const ProfileProgramID& id) {
  return selection->Select(source->GetAsync(id));
}

Live<std::vector<WeekPtr>> SpeechScoreDailyMetricsReportRepository::WeeklyReports() {
  // Made on first use and then kept, so later callers share one mapped value; the other getters
  // below do the same.
  if (!weeklyReports)
    weeklyReports =
        Transformations::Map(selection->report, [](const ReportPtr& r) { return r->WeeklyReports(); });
  return weeklyReports;
}

Live<int> SpeechScoreDailyMetricsReportRepository::WeeklySpeechCount() {
  if (!weeklySpeechCount)
    weeklySpeechCount = Transformations::Map(selection->weeklyReport, [](const WeekPtr& w) {
      // There may be no week, or a week not yet computed; both read as 0 until the week is posted
      // again with its numbers.
      auto data = w ? w->Data() : nullptr;
      return data ? data->TotalSpeechCount : 0;
    });
  return weeklySpeechCount;
}

Live<float> SpeechScoreDailyMetricsReportRepository::WeeklyAccuracy() {
  if (!weeklyAccuracy)
    weeklyAccuracy = Transformations::Map(selection->weeklyReport, [](const WeekPtr& w) {
      auto data = w ? w->Data() : nullptr;
      return data ? data->TotalAccuracy : 0.0f;
    });
  return weeklyAccuracy;
}

// Follows the report and not the selected week, so moving between weeks leaves it unchanged. The
// lambda reads the report without a null check and relies on the selection starting from Empty().
Live<int> SpeechScoreDailyMetricsReportRepository::TotalSpeechCount() {
  if (!totalSpeechCount)
    totalSpeechCount =
        Transformations::Map(selection->report, [](const ReportPtr& r) { return r->LifetimeSpeechCount; });
  return totalSpeechCount;
}

Live<float> SpeechScoreDailyMetricsReportRepository::TotalAccuracy() {
  if (!totalAccuracy)
    totalAccuracy =
        Transformations::Map(selection->report, [](const ReportPtr& r) { return r->LifetimeAccuracy; });
  return totalAccuracy;
}

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
